/*
 * Steps through an engine primitive list by cursor. The constructor starts the cursor and notes
 * whether there is anything to fetch; Next fetches a text, splits it with ParseIdPair and uses the
 * count to decide whether a further fetch is due. ForEachListPrimitive runs such a walk around a
 * callback.
 */
#include "camdata/PrimitiveWalk.h"

#include "binding/CAMApi.h"
#include "camdata/QuillonUtils.h"
#include "platform/camvyro/EngineConstants.h"
#include "platform/win/Buffer.h"

#include <array>

namespace dialogs {

TPrimitiveWalk::TPrimitiveWalk(int32_t Document, int32_t List, int32_t Index)
    : document(Document), list(List), index(Index),
      empty(CAMApi::CAMAPI_QueryDocumentData_GetFirstBeamEx(Document, List, Index) <= 0), more(!empty) {}

int32_t TPrimitiveWalk::Next() {
    while (more) {
        std::array<char, camvyro::kCursorTextSize> cursor{};
        CAMApi::CAMAPI_QueryDocumentData_GetNextBeamEx(document, list, index, cursor.data());
        int32_t primitive = 0, count = 0;
        if (!ParseIdPair(win::BufferText(cursor.data(), cursor.size()), primitive, count)) {
            // The walk ends for good here. The 0 returned looks like the end of the list, so
            // callers tell the two apart with Broken.
            broken = true, more = false;
            return 0;
        }
        // Updated before the primitive is returned: "7|0" still hands out 7, and the following
        // call answers 0 without asking the engine.
        more = count > 0;
        // The end of the list reads "0|0": a cursor that names no primitive is passed over.
        if (primitive > 0) return primitive;
    }
    return 0;
}

bool ForEachListPrimitive(int32_t Document, int32_t List, int32_t Index,
                          const std::function<bool(int32_t Primitive)>& Visit) {
    TPrimitiveWalk walk(Document, List, Index);
    while (const int32_t primitive = walk.Next())
        if (!Visit(primitive)) break;
    // A stop asked for by Visit still counts as success.
    return !walk.Broken();
}

} // namespace dialogs
