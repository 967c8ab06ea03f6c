#pragma once
// The theme engine and its themes. They hold what the system sets and reads; controls are
// drawn as without a theme.
//
// - A theme has a colour table; colour 11 is the face colour that frames take when they are
//   placed on a themed dialog: the system's button face for the native XP theme, the Luna
//   face (RGB 236, 233, 216) for the Luna theme. The other entries follow the system colours.
// - The engine owns its theme; setting a new one frees the old.
#include "platform/ui/Component.h"

#include <memory>
#include <string>

namespace ui::packs {

class TTeTheme {
public:
    virtual ~TTeTheme() = default;
    virtual std::string Name() const = 0;
    // clNone for an index outside the table.
    virtual TColor Colors(int32_t index) const;
    static constexpr int32_t kColorCount = 16;
    static constexpr int32_t kFrameColor = 11;
};

class TTeThemeXP : public TTeTheme {
public:
    std::string Name() const override { return "XP"; }
    bool NativeXPDrawing = false;
};

class TTeThemeLuna : public TTeTheme {
public:
    std::string Name() const override { return "Luna"; }
    TColor Colors(int32_t index) const override;
};

class TTeThemeEngine : public TComponent {
public:
    explicit TTeThemeEngine(TComponent* owner) : TComponent(owner) {}

    int32_t BrightnessOffset = 0;
    int32_t HueOffset = 0;
    std::string Version = "2.7.9";

    TTeTheme* Theme() const { return Theme_.get(); }
    void SetTheme(std::unique_ptr<TTeTheme> theme) { Theme_ = std::move(theme); }
    bool IsLoaded() const { return Loaded_; }
    void Loaded() override;

private:
    std::unique_ptr<TTeTheme> Theme_;
    bool Loaded_ = false;
};

// The drawing buffer the pack shares between the libraries that carry it: there is none here,
// so both libraries' exports of it answer nullptr and do nothing.
void* GetGlobalBuffer();

} // namespace ui::packs
