#pragma once
// What an export changes in the engine's primitives for its own passes (cut-outs moved to
// the next sub-layer as polygons, arcs flattened into lines), put back when the export ends,
// so that the document is left as the export found it.
#include "camdata/BeamData.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace dialogs {

class TPrimitiveRestore {
public:
    explicit TPrimitiveRestore(int32_t Document) : document(Document) {}
    ~TPrimitiveRestore() { Restore(); }
    TPrimitiveRestore(const TPrimitiveRestore&) = delete;
    TPrimitiveRestore& operator=(const TPrimitiveRestore&) = delete;

    // Called with each primitive as read from the engine: remembers the first state of every
    // one the writer may change.
    void Remember(const TBeamData& Beam);
    // Writes every remembered primitive back as it was.
    void Restore();

private:
    struct TOriginal {
        int32_t Kind, Step;
        std::vector<TGCodeRecord> Path;
    };
    int32_t document;
    std::unordered_map<int32_t, TOriginal> originals;
};

} // namespace dialogs
