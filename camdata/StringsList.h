#pragma once
// Lists of 256-byte texts the engine keeps per document (output file names, original file
// names, layer types), exchanged with the engine or kept in the settings file.
#include "camdata/CAMList.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dialogs {

inline constexpr size_t kListTextSize = 256;

struct TListText {
    std::array<char, kListTextSize> Text{' '}; // a new entry holds a single blank
    std::string_view View() const;
    void Assign(std::string_view value);
};

// Kinds of the engine's string lists.
enum TStringsListKind : uint8_t { kOutputFileNames = 0, kOriginalFileNames = 1, kLayerTypes = 2 };

class TCAMStringsList : public TCAMAbstractList<TListText> {
public:
    TCAMStringsList(int32_t UpperBound, int32_t Document, uint8_t Kind);
    // Entries 1 to the upper bound; entry 0 stays with the dialogs.
    void Transfer(int32_t Direction) override;
    // Entry 0 alone, through the settings file: [ExportCentroid] under the key of the kind.
    void TransferIni(int32_t Direction);

    int32_t Document;
    uint8_t Kind;

protected:
    // Asks the engine for the upper bound and allocates the entries on the first read.
    void SizeOnFirstRead(int32_t Direction, int32_t (*QuerySize)(int32_t, int32_t, int32_t*), int32_t kind);
};

// The engine's newer lists, with their own kind and every entry from 0 exchanged.
class TCAMNewStringsList : public TCAMStringsList {
public:
    TCAMNewStringsList(int32_t UpperBound, int32_t Document, uint8_t NewKind);
    void Transfer(int32_t Direction) override;

    uint8_t NewKind;
};

} // namespace dialogs
