/*
 * Builds the body of an aperture macro from the outline of an aperture record. The kind of outline
 * decides the way: a path gets its holes from the nesting of its figures, an ellipse is painted as
 * it is, and a region paints each part followed by its own cuts. All three end in AppendFigure,
 * which writes a circle or an outline primitive scaled by the factor. Order matters, since a
 * primitive with exposure off erases only what was painted before it.
 */
#include "dialogs/output/gerber/OutlineMacro.h"

#include "dialogs/core/controls/ApertureOutline.h"
#include "dialogs/output/gerber/GerberNumbers.h"

#include <algorithm>
#include <cstdlib>

namespace dialogs {

namespace {

// Large enough that the thin-line rule of the previewer never widens a shape.
constexpr int32_t kNoViewport = 1 << 20;

void AppendValue(std::string& text, double value) {
    text += ',';
    AppendFixed(text, value, kSizeDecimals);
}

void AppendCircle(std::string& text, const TOutlineFigure& figure, bool exposure, double factor) {
    const win::TRect& b = figure.Box;
    text += exposure ? "1,1" : "1,0";
    // The absolute value allows the box sides in either order: sides at -50 and 50 with factor
    // 0.0001 give diameter 0.01 around 0.
    AppendValue(text, std::abs(b.Right - b.Left) * factor);
    AppendValue(text, (b.Left + b.Right) / 2.0 * factor);
    AppendValue(text, (b.Top + b.Bottom) / 2.0 * factor);
    text += "*\r\n";
}

void AppendOutline(std::string& text, const TOutlineFigure& figure, bool exposure, double factor) {
    const std::vector<win::TPoint>& points = figure.Points;
    if (points.size() < 3) return;
    text += exposure ? "4,1," : "4,0,";
    // The count leaves out the closing point, which is written as well: a triangle says 3 and
    // lists four points.
    AppendInteger(text, static_cast<int64_t>(points.size()));
    for (const win::TPoint& p : points) AppendValue(text, p.X * factor), AppendValue(text, p.Y * factor);
    AppendValue(text, points.front().X * factor), AppendValue(text, points.front().Y * factor);
    text += ",0*\r\n";
}

void AppendFigure(std::string& text, const TOutlineFigure& figure, bool exposure, double factor) {
    if (figure.IsEllipse)
        AppendCircle(text, figure, exposure, factor);
    else
        AppendOutline(text, figure, exposure, factor);
}

bool Inside(const TOutlineFigure& figure, win::TPoint p) {
    if (figure.IsEllipse) {
        const win::TRect& b = figure.Box;
        const double rx = std::abs(b.Right - b.Left) / 2.0, ry = std::abs(b.Top - b.Bottom) / 2.0;
        // A box without width or height encloses nothing, and leaving here also avoids the
        // division by zero below.
        if (rx <= 0 || ry <= 0) return false;
        const double dx = (p.X - (b.Left + b.Right) / 2.0) / rx, dy = (p.Y - (b.Top + b.Bottom) / 2.0) / ry;
        return dx * dx + dy * dy < 1;
    }
    bool inside = false;
    const std::vector<win::TPoint>& v = figure.Points;
    // With no points the start value of j wraps around, but the loop body does not run.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        // An edge counts only when its ends lie on different sides of the height of p. This skips
        // level edges, so the divisor is not zero, and counts a corner shared by two edges once
        // where the outline passes through that height.
        if ((v[i].Y > p.Y) != (v[j].Y > p.Y) &&
            p.X < (v[j].X - v[i].X) * double(p.Y - v[i].Y) / double(v[j].Y - v[i].Y) + v[i].X)
            inside = !inside;
    }
    return inside;
}

win::TPoint FirstPoint(const TOutlineFigure& figure) {
    if (figure.IsEllipse) return {figure.Box.Left, (figure.Box.Top + figure.Box.Bottom) / 2};
    return figure.Points.empty() ? win::TPoint{} : figure.Points.front();
}

// Even-odd fill: a figure inside an odd number of the others is a hole.
void AppendPath(std::string& text, const std::vector<TOutlineFigure>& figures, double factor) {
    for (size_t i = 0; i < figures.size(); ++i) {
        // In three nested rings the outermost has depth 0 and is painted, the next has depth 1 and
        // is a hole, and the innermost has depth 2 and is painted again.
        int depth = 0;
        for (size_t j = 0; j < figures.size(); ++j)
            if (j != i && Inside(figures[j], FirstPoint(figures[i]))) ++depth;
        AppendFigure(text, figures[i], depth % 2 == 0, factor);
    }
}

// Serves only to rank the parts in AppendRegion, so an ellipse may count with its whole box.
// Polygons use the cross products of neighbouring points, in double so that large coordinates do
// not overflow; the sign, which depends on the direction of travel, is dropped.
double FigureArea(const TOutlineFigure& figure) {
    if (figure.IsEllipse)
        return std::abs(double(figure.Box.Right - figure.Box.Left) * (figure.Box.Top - figure.Box.Bottom));
    double area = 0;
    const std::vector<win::TPoint>& v = figure.Points;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
        area += double(v[j].X) * v[i].Y - double(v[i].X) * v[j].Y;
    return std::abs(area) / 2;
}

void AppendRegion(std::string& text, std::vector<TRegionPart> parts, double factor) {
    // The sort is stable, so parts of equal rank keep their given order.
    std::stable_sort(parts.begin(), parts.end(), [](const TRegionPart& a, const TRegionPart& b) {
        if (a.Cuts.empty() != b.Cuts.empty()) return !a.Cuts.empty();
        return FigureArea(a.Base) > FigureArea(b.Base);
    });
    for (const TRegionPart& part : parts) {
        AppendFigure(text, part.Base, true, factor);
        for (const TOutlineFigure& cut : part.Cuts) AppendFigure(text, cut, false, factor);
    }
}

} // namespace

std::string OutlineMacroBody(const TApertureRecord& Record, double Factor) {
    const TApertureOutline outline = BuildApertureOutline(Record, kNoViewport, kNoViewport);
    std::string text;
    switch (outline.Kind) {
    case TOutlineKind::Path:
        AppendPath(text, outline.Figures, Factor);
        break;
    case TOutlineKind::Ellipse:
        for (const TOutlineFigure& figure : outline.Figures) AppendFigure(text, figure, true, Factor);
        break;
    case TOutlineKind::Region:
        AppendRegion(text, outline.Parts, Factor);
        break;
    // The text stays empty, which the header writer takes as a shape without an outline.
    default:
        break;
    }
    return text;
}

} // namespace dialogs
