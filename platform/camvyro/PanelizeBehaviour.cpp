/*
 * Moves the edit array's settings and the selection's bounds between the document and a caller's
 * variables. Both entries answer 0 without a document; otherwise they pass the caller's mode on
 * with each value, so a whole call runs in one direction.
 */
#include "platform/camvyro/PanelizeBehaviour.h"

namespace camvyro {

int32_t TPanelizeBehaviour::CAMAPI_QueryDocumentData_EditArrayInfo(
    int32_t mode, int32_t handle, int32_t* useStepRepeat, char* stepText, void* extents, int32_t* rows,
    int32_t* columns, int32_t* yStep, int32_t* xStep, int32_t* modifyMode, char* xDistance, char* yDistance,
    int32_t* spacingMode, char* xGap, char* yGap) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    TEngineEditArray& a = document->EditArray;
    Exchange(mode, useStepRepeat, a.UseStepRepeat);
    ExchangeText(mode, stepText, a.StepText);
    // The pointer is untyped in the signature; it is used as consecutive int32 values, one per
    // stored extent, and null skips them all.
    if (int32_t* corners = static_cast<int32_t*>(extents))
        for (size_t i = 0; i < a.Extents.size(); ++i) Exchange(mode, corners + i, a.Extents[i]);
    Exchange(mode, rows, a.Rows);
    Exchange(mode, columns, a.Columns);
    // The Y step comes before the X step, the reverse of the distances and gaps below.
    Exchange(mode, yStep, a.YStep);
    Exchange(mode, xStep, a.XStep);
    Exchange(mode, modifyMode, a.ModifyMode);
    ExchangeText(mode, xDistance, a.XDistance);
    ExchangeText(mode, yDistance, a.YDistance);
    Exchange(mode, spacingMode, a.SpacingMode);
    ExchangeText(mode, xGap, a.XGap);
    ExchangeText(mode, yGap, a.YGap);
    return 1;
}

int32_t TPanelizeBehaviour::CAMAPI_QueryDocumentData_TrueRect(int32_t mode, int32_t handle, double* left,
                                                              double* top, double* right, double* bottom) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    // This order ties each pointer to its place in SelectionBounds, from 0 for left to 3 for
    // bottom.
    std::array<double*, 4> corners{left, top, right, bottom};
    for (size_t i = 0; i < corners.size(); ++i) Exchange(mode, corners[i], document->SelectionBounds[i]);
    return 1;
}

} // namespace camvyro
