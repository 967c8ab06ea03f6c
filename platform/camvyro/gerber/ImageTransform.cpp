/*
 * Builds one affine map by wrapping each step around the map so far with After, so the step
 * written last acts last on a point. A null state starts from the identity, and an image without
 * info gets no rotation or offset.
 */
#include "platform/camvyro/gerber/ImageTransform.h"

#include <numbers>

namespace camvyro {
namespace {

PlaneMap StateTransform(const gerbv_netstate_t& state) {
    PlaneMap map;
    if (state.axisSelect == GERBV_AXIS_SELECT_SWAPAB) map = {0, 1, 1, 0, 0, 0};
    const bool flipA =
        state.mirrorState == GERBV_MIRROR_STATE_FLIPA || state.mirrorState == GERBV_MIRROR_STATE_FLIPAB;
    const bool flipB =
        state.mirrorState == GERBV_MIRROR_STATE_FLIPB || state.mirrorState == GERBV_MIRROR_STATE_FLIPAB;
    map = PlaneMap{flipA ? -1.0 : 1.0, 0, 0, flipB ? -1.0 : 1.0, 0, 0}.After(map);
    map = PlaneMap{1, 0, 0, 1, state.offsetA, state.offsetB}.After(map);
    // Scaling after the offset scales the offset too: offsetA 2 with scaleA 3 moves a point by 6.
    return PlaneMap{state.scaleA, 0, 0, state.scaleB, 0, 0}.After(map);
}

// libgerbv keeps the image rotation in radians, a multiple of a quarter turn.
PlaneMap ImageRotation(double radians) {
    // Rounding absorbs error in the radians and & 3 folds full turns, negative ones included:
    // -pi/2 gives -1, then 3.
    const int quarters = static_cast<int>(std::lround(radians / (std::numbers::pi / 2))) & 3;
    constexpr double kCos[] = {1, 0, -1, 0};
    constexpr double kSin[] = {0, 1, 0, -1};
    return {kCos[quarters], -kSin[quarters], kSin[quarters], kCos[quarters], 0, 0};
}

} // namespace

PlaneMap ImageTransformOf(const gerbv_image_t& image, const gerbv_netstate_t* state) {
    PlaneMap map = state != nullptr ? StateTransform(*state) : PlaneMap{};
    if (image.info == nullptr) return map;
    map = ImageRotation(image.info->imageRotation).After(map);
    return PlaneMap{1, 0, 0, 1, image.info->offsetA, image.info->offsetB}.After(map);
}

} // namespace camvyro
