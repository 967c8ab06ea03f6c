#pragma once
// Scroll bars. Position stays within Min and Max - PageSize + 1 (Max when PageSize is 0).
// Setting Position (or SetParams) in code fires OnChange when it changes. A user's step
// (arrows by SmallChange, Page Up / Page Down by LargeChange, Home, End) runs OnScroll with
// the code and the new position (which the handler may change), then sets it (OnChange).
#include "platform/ui/WinControl.h"

#include <utility>

namespace ui {

enum TScrollCode {
    scLineUp,
    scLineDown,
    scPageUp,
    scPageDown,
    scPosition,
    scTrack,
    scTop,
    scBottom,
    scEndScroll
};

class TScrollBar : public TWinControl {
public:
    explicit TScrollBar(TComponent* owner);

    TScrollBarKind Kind() const { return Kind_; }
    void SetKind(TScrollBarKind kind) { Kind_ = kind; }
    int32_t Min() const { return Min_; }
    int32_t Max() const { return Max_; }
    int32_t Position() const { return Position_; }
    int32_t PageSize() const { return PageSize_; }
    void SetMin(int32_t v) { SetParams(Position_, v, Max_); }
    void SetMax(int32_t v) { SetParams(Position_, Min_, v); }
    void SetPosition(int32_t v) { SetParams(v, Min_, Max_); }
    void SetPageSize(int32_t v);
    void SetParams(int32_t position, int32_t min, int32_t max);
    int32_t SmallChange() const { return SmallChange_; }
    void SetSmallChange(int32_t v) { SmallChange_ = v; }
    int32_t LargeChange() const { return LargeChange_; }
    void SetLargeChange(int32_t v) { LargeChange_ = v; }
    // The user's step.
    void Scroll(TScrollCode code);

    TNotifyEvent OnChange;
    TScrollEvent OnScroll;

protected:
    void DefaultKeyDown(WORD key, TShiftState shift) override;
    LRESULT DialogCode() const override;
    // An arrow button at each end, the track between them, and the thumb at the position.
    void PaintControl(TCanvas& canvas) override;

private:
    TScrollBarKind Kind_ = sbHorizontal;
    int32_t Min_ = 0;
    int32_t Max_ = 100;
    int32_t Position_ = 0;
    int32_t PageSize_ = 0;
    int32_t SmallChange_ = 1;
    int32_t LargeChange_ = 1;

    int32_t Clamped(int32_t position) const;
    // Where the thumb lies along a track of that length: its start and end from the track's start.
    std::pair<int32_t, int32_t> ThumbSpan(int32_t track, int32_t thickness) const;
};

} // namespace ui
