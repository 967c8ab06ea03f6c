#pragma once
// An affine map of the plane: (x, y) -> (XX x + XY y + X0, YX x + YY y + Y0).
#include <cmath>

namespace camvyro {

struct PlanePoint {
    double X = 0, Y = 0;
};

struct PlaneMap {
    double XX = 1, XY = 0, YX = 0, YY = 1, X0 = 0, Y0 = 0;

    PlanePoint operator()(PlanePoint p) const { return {XX * p.X + XY * p.Y + X0, YX * p.X + YY * p.Y + Y0}; }
    // This map after first: p -> (*this)(first(p)).
    PlaneMap After(const PlaneMap& first) const {
        return {XX * first.XX + XY * first.YX,      XX * first.XY + XY * first.YY,
                YX * first.XX + YY * first.YX,      YX * first.XY + YY * first.YY,
                XX * first.X0 + XY * first.Y0 + X0, YX * first.X0 + YY * first.Y0 + Y0};
    }
    PlaneMap Linear() const { return {XX, XY, YX, YY, 0, 0}; }
    bool IsLinearIdentity() const { return XX == 1 && XY == 0 && YX == 0 && YY == 1; }
    bool operator==(const PlaneMap&) const = default;
    // How lengths scale: exact for rotations, mirrors and uniform scales, the mean otherwise.
    double LengthScale() const { return std::sqrt(std::abs(XX * YY - XY * YX)); }
    bool Mirrors() const { return XX * YY - XY * YX < 0; }
    // The extents of a centred box of width x height after the map (exact for maps that keep
    // the axes or swap them).
    PlanePoint Extents(double width, double height) const {
        return {std::abs(XX) * width + std::abs(XY) * height, std::abs(YX) * width + std::abs(YY) * height};
    }
    // The direction of angle degrees after the map.
    double Angle(double degrees) const {
        constexpr double kDegree = 3.14159265358979323846 / 180;
        const PlanePoint d = Linear()({std::cos(degrees * kDegree), std::sin(degrees * kDegree)});
        return std::atan2(d.Y, d.X) / kDegree;
    }
};

} // namespace camvyro
