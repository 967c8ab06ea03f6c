#pragma once
// What a device context holds between calls; shared by the files of DeviceContext.
#include "platform/gdi/DeviceContext.h"

#include <optional>
#include <vector>

namespace gdi {

struct DeviceContext::State {
    HPEN Pen = 0;
    TLogPen PenMade;
    HBRUSH Brush = 0;
    TLogBrush BrushMade;
    HFONT Font = 0;
    TLogFont FontMade;
    COLORREF TextColor = 0;
    COLORREF BkColor = 0xFFFFFF;
    int32_t BkMode = OPAQUE;
    UINT TextAlign = TA_LEFT | TA_TOP;
    int32_t PolyFillMode = ALTERNATE;
    Mapping Map;
    std::optional<Region> Clip; // device coordinates of this context
    TPoint Position{};          // logical
};

// Figures in device coordinates of this context.
struct DeviceContext::PathState {
    bool Open = false;  // between BeginPath and EndPath
    bool Ended = false; // EndPath done, not used up yet
    std::vector<std::vector<TPoint>> Figures;
    std::vector<bool> Closed;
    bool FigureOpen = false; // the last figure takes further lines

    void StartFigure(TPoint at) {
        Figures.push_back({at});
        Closed.push_back(false);
        FigureOpen = true;
    }
    // A figure of its own (Polyline, Arc): later lines start another one.
    void AddOpen(std::vector<TPoint> points) {
        Figures.push_back(std::move(points));
        Closed.push_back(false);
        FigureOpen = false;
    }
    void AddClosed(std::vector<TPoint> points) {
        Figures.push_back(std::move(points));
        Closed.push_back(true);
        FigureOpen = false;
    }
};

} // namespace gdi
