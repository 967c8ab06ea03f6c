/*
 * Decides whether a netlist tool may run by joining short engine queries with &&. The handle is
 * compared with 0 first, so the engine is not asked about a document that does not exist.
 */
#include "server/NetListGuards.h"

#include "binding/CAMApi.h"
#include "server/EngineAnswers.h"

namespace plotwise {

namespace {
bool HoldsData(int32_t document) {
    return IsByteFalse(CAMApi::CAMAPI_IsEmptyDatabase(document));
}
bool HasNetList(int32_t document) {
    // A count of 0 is a netlist without nets; a negative count means there is none.
    return CAMApi::CAMAPI_CountNets(document) >= 0;
}
bool CanCompareNets(int32_t document) {
    return IsByteTrue(CAMApi::CAMAPI_CanCompareNets(document));
}
} // namespace

bool NetsComparable(int32_t document) {
    return document != 0 && HoldsData(document) && CanCompareNets(document);
}

bool NetListExtractable(int32_t document) {
    return document != 0 && HoldsData(document) && IsByteFalse(CAMApi::CAMAPI_IsToolTableEmpty(document));
}

bool NetsRenamable(int32_t document) {
    return document != 0 && HasNetList(document) && IsByteTrue(CAMApi::CAMAPI_RenameNetsAllowed(document)) &&
           CanCompareNets(document);
}

bool ExportableToPcb(int32_t document) {
    return document != 0 && HoldsData(document) && HasNetList(document);
}

} // namespace plotwise
