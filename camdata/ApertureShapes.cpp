#include "camdata/ApertureShapes.h"

#include "binding/CAMApi.h"

#include <algorithm>

namespace dialogs {

int32_t ApertureShapeIndex(std::string_view Name) {
    for (int32_t code = 0; code < kNoAperture; ++code)
        if (Name == ApertureShapeNames[code]) return code;
    return kNoAperture;
}

std::string ApertureShapeName(int32_t Code) {
    return Code >= 0 && Code < kShapeCount ? ApertureShapeNames[Code] : "";
}

bool IsSingleSizeShape(std::string_view Name) {
    switch (ApertureShapeIndex(Name)) {
    case kShapePoex:
    case kShapePoin:
    case kShapeRound:
    case kShapeSquare:
    case kShapeTarget:
    case kShapeButterfly:
    case kShapeButterflySquare:
    case kShapeMoire:
        return true;
    default:
        return false;
    }
}

TShapeBlock ShapeParameterBlock(int32_t Shape, double X, double Y) {
    constexpr double kAllCorners = 15, kSpokeAngle = 45, kSpokes = 4, kMoireLineAngle = 90;
    const double corner = 0.25 * std::min(X, Y);
    const double ring = (X - Y) / 2;
    switch (Shape) {
    case kShapeDiamond:
    case kShapeOblong:
    case kShapeRectangle:
    case kShapeBullet:
    case kShapeEllipse:
    case kShapeDonut:
    case kShapeDonutSquare:
    case kShapePoex:
    case kShapePoin:
    case kShapeTriangle:
        return {X, Y, 0, 0, 0, 0};
    case kShapeOctagon:
    case kShapeHexagonHorizontal:
    case kShapeHexagonVertical:
        return {X, Y, corner, 0, 0, 0};
    case kShapeRectangleRounded:
    case kShapeRectangleChamfered:
        return {X, Y, corner, kAllCorners, 0, 0};
    case kShapeRound:
    case kShapeTarget:
    case kShapeButterfly:
    case kShapeSquare:
    case kShapeButterflySquare:
        return {X, 0, 0, 0, 0, 0};
    case kShapeThermal:
    case kShapeThermalRound:
    case kShapeThermalSquare:
    case kShapeThermalSquareOpen:
    case kShapeThermalSquareRound:
        return {X, Y, kSpokeAngle, kSpokes, ring, 0};
    case kShapeThermalRectangle:
    case kShapeThermalRectangleOpen:
        return {X, Y, kSpokeAngle, kSpokes, ring, ring};
    case kShapeMoire:
        return {X, 0.05 * X, 0.1 * X, kSpokes, 0.05 * X, kMoireLineAngle};
    default: // Custom and the codes above Moire take no parameters
        return {};
    }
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
    const int32_t position = CAMApi::CAMAPI_QueryDocumentData_FindBeam(document, Primitive, 0, 0);
    if (position == 0) return;
    constexpr int32_t kRecordForUndo = 2;
    CAMApi::CAMAPI_QueryDocumentData_AddBeamTail(document, Primitive, kRecordForUndo, 0);
    CAMApi::CAMAPI_QueryDocumentData_BeamRemoveAt(document, position, 0, 0);
    int32_t oneStep = 1;
    CAMApi::CAMAPI_QueryDocumentData_UndoMode(0, document, &oneStep);
}

} // namespace dialogs
