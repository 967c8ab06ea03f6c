#pragma once
// Painters of small aperture pictures. A dialog prepares its picture (background, brush and
// pen), creates a previewer on the picture's canvas for one aperture, calls Paint and frees
// it at once. The previewer maps the shape's extents onto the drawing rectangle (the given
// rectangle less the margin) with the origin at its centre and y upwards, draws the outline
// with the canvas's brush (and, for the Round shape, its pen), and on destruction gives the
// device context back the mapping it had.
// - A shape with no extent (Poex, Poin, Undefined, no aperture) draws nothing.
// - A shape whose larger extent is below one unit cannot be mapped: nothing is drawn.
// - TApertureExPreviewer scales by fixed extents, so several pictures share one scale.
// - Custom apertures draw the region the engine gives for the aperture index; none, nothing.
#include "camdata/ApertureRecord.h"
#include "dialogs/core/controls/ApertureOutline.h"
#include "platform/ui/Canvas.h"

namespace dialogs {

class TPreviewer {
public:
    TPreviewer(ui::TCanvas& Canvas, const ui::TRect& Rect, int32_t MapMode, int32_t Margin);
    // Restores the mapping that Paint changed.
    virtual ~TPreviewer();
    TPreviewer(const TPreviewer&) = delete;
    TPreviewer& operator=(const TPreviewer&) = delete;

    void Paint();

    const ui::TRect& DrawingRect() const { return DrawingRect_; }
    double ExtentWidth() const { return ExtentWidth_; }
    double ExtentHeight() const { return ExtentHeight_; }

protected:
    virtual void GetExtents(double& Width, double& Height);
    virtual void DrawShape() {}
    gdi::DeviceContext& DC() const { return *DC_; }
    int32_t ViewportWidth() const { return ViewportWidth_; }
    int32_t ViewportHeight() const { return ViewportHeight_; }

private:
    ui::TCanvas& Canvas_;
    gdi::DeviceContext* DC_ = nullptr;
    ui::TRect GivenRect_;
    ui::TRect DrawingRect_;
    int32_t MapMode_ = 0;
    int32_t SavedMapMode_ = 0;
    ui::TPoint SavedWindowOrigin_{};
    ui::TPoint SavedViewportOrigin_{};
    ui::TSize SavedWindowExtent_{};
    ui::TSize SavedViewportExtent_{};
    bool MappingChanged_ = false;
    double ExtentWidth_ = 0;
    double ExtentHeight_ = 0;
    int32_t ViewportWidth_ = 0;
    int32_t ViewportHeight_ = 0;
    int32_t Margin_ = 0;

    bool SetMapping(int32_t Extent);
};

class TAperturePreviewer : public TPreviewer {
public:
    TAperturePreviewer(ui::TCanvas& Canvas, const ui::TRect& Rect, int32_t MapMode, int32_t Margin,
                       const TApertureRecord& Aperture, int32_t ApertureIndex);

protected:
    void GetExtents(double& Width, double& Height) override;
    void DrawShape() override;

private:
    TApertureRecord Aperture_;
    int32_t ApertureIndex_ = 0;

    void FillPath(const TApertureOutline& outline);
    void PaintRegion(const TApertureOutline& outline);
    void FillEngineRegion();
};

class TApertureExPreviewer : public TAperturePreviewer {
public:
    TApertureExPreviewer(ui::TCanvas& Canvas, const ui::TRect& Rect, int32_t MapMode, int32_t Margin,
                         const TApertureRecord& Aperture, int32_t ApertureIndex, double ExtentWidth,
                         double ExtentHeight);

protected:
    void GetExtents(double& Width, double& Height) override;

private:
    double FixedWidth_ = 0;
    double FixedHeight_ = 0;
};

} // namespace dialogs
