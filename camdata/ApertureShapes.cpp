/*
 * Translates between shape codes and names, creates D-codes and deletes primitives through the
 * engine. MakeDCode takes a shape and two sizes, has ShapeParameterBlock derive the remaining
 * parameters from the shape's table row, and sends the six values on. DeleteBeamWithUndo works on
 * the current document, while MakeDCode works on the one it is given.
 */
#include "camdata/ApertureShapes.h"

#include "binding/CAMApi.h"

#include <algorithm>

namespace dialogs {

int32_t ApertureShapeIndex(std::string_view Name) {
    // Stops before the no-aperture row; its name falls through to the same code as an unknown
    // name.
    for (int32_t code = 0; code < kNoAperture; ++code)
        if (Name == ApertureShapeNames[code]) return code;
    return kNoAperture;
}

std::string ApertureShapeName(int32_t Code) {
    return Code >= 0 && Code < kShapeCount ? ApertureShapeNames[Code] : "";
}

bool IsSingleSizeShape(std::string_view Name) {
    return ShapeRow(ApertureShapeIndex(Name)).SingleSize;
}

TShapeBlock ShapeParameterBlock(int32_t Shape, double X, double Y) {
    constexpr double kAllCorners = 15, kSpokeAngle = 45, kSpokes = 4, kMoireLineAngle = 90;
    // For X = 100 and Y = 60 the corner is 0.25 * 60 = 15 and the ring (100 - 60) / 2 = 20, the
    // width left on each side between the outer and inner size. Thermal then gives 100, 60, 45, 4,
    // 20, 0.
    const double corner = 0.25 * std::min(X, Y);
    const double ring = (X - Y) / 2;
    switch (ShapeRow(Shape).Params) {
    case TShapeParams::Size:
        return {X, Y, 0, 0, 0, 0};
    case TShapeParams::Width:
        return {X, 0, 0, 0, 0, 0};
    case TShapeParams::Corner:
        return {X, Y, corner, 0, 0, 0};
    case TShapeParams::CornerMask:
        return {X, Y, corner, kAllCorners, 0, 0};
    case TShapeParams::Thermal:
        return {X, Y, kSpokeAngle, kSpokes, ring, 0};
    case TShapeParams::ThermalRect:
        return {X, Y, kSpokeAngle, kSpokes, ring, ring};
    case TShapeParams::Moire:
        // Derived from X alone; Y is ignored. X = 100 gives 100, 5, 10, 4, 5, 90.
        return {X, 0.05 * X, 0.1 * X, kSpokes, 0.05 * X, kMoireLineAngle};
    case TShapeParams::None:
    case TShapeParams::Custom:
        break;
    }
    return {};
}

int32_t MakeDCode(int32_t Document, int32_t Mode, int32_t StartIndex, int32_t Shape, double X, double Y,
                  uint8_t Flag) {
    const TShapeBlock block = ShapeParameterBlock(Shape, X, Y);
    return CAMApi::CAMAPI_ExecDocumentMethod_DCoder(Document, Mode, StartIndex, Flag, block.data(),
                                                    static_cast<uint8_t>(Shape));
}

void DeleteBeamWithUndo(int32_t Primitive) {
    int32_t document = 0;
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    // Position 0 means not found, and the function then leaves before anything is recorded or
    // removed.
    const int32_t position = CAMApi::CAMAPI_QueryDocumentData_FindBeam(document, Primitive, 0, 0);
    if (position == 0) return;
    constexpr int32_t kRecordForUndo = 2;
    // The undo record is made while the primitive is still in the document; after the removal
    // there would be nothing left to record.
    CAMApi::CAMAPI_QueryDocumentData_AddBeamTail(document, Primitive, kRecordForUndo, 0);
    CAMApi::CAMAPI_QueryDocumentData_BeamRemoveAt(document, position, 0, 0);
    int32_t oneStep = 1;
    CAMApi::CAMAPI_QueryDocumentData_UndoMode(0, document, &oneStep);
}

} // namespace dialogs
