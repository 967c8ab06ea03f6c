/*
 * Checks that a theme engine owns its theme, that themes answer colour lookups, and that applying
 * an engine to a form reaches its themed components. TThemedDlg mixes nested controls, a plain
 * label and a menu without a parent, so walking child controls alone would miss some of them.
 * Deleting the engine must clear the links again.
 */
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemeForm.h"

#include <gtest/gtest.h>

using namespace ui;
using namespace ui::packs;

namespace {

class TThemedDlg : public TForm {
public:
    TThemedDlg() : TForm(nullptr) { SetName("ThemedDlg"); }
    // Members are initialised in the order declared, so Group must stay above SizeEdt, which is
    // created on it.
    TTeThemeGroupBox* Group = add<TTeThemeGroupBox>("Group", {8, 8, 200, 100});
    TTeEdit* SizeEdt = Group->add<TTeEdit>("SizeEdt", {8, 20, 80, 21});
    TKsCustomTabControl* Tabs = add<TKsCustomTabControl>("Tabs", {8, 120, 200, 100});
    TTeThemeCheckBox* Box = add<TTeThemeCheckBox>("Box", {8, 230, 100, 19});
    TLabel* Plain = add<TLabel>("Plain", {8, 260, 100, 13});
    TTePopupMenu* Menu = new TTePopupMenu(this); // owned by the form, on no parent
};

} // namespace

TEST(Theme, EngineOwnsItsThemeAndThemesKeepTheirColours) {
    TTeThemeEngine engine(nullptr);
    EXPECT_EQ(engine.Version, "2.7.9");
    EXPECT_EQ(engine.Theme(), nullptr);
    auto xp = std::make_unique<TTeThemeXP>();
    xp->NativeXPDrawing = true;
    // The engine takes over the theme, and xp is empty from here on.
    engine.SetTheme(std::move(xp));
    ASSERT_NE(dynamic_cast<TTeThemeXP*>(engine.Theme()), nullptr);
    EXPECT_TRUE(static_cast<TTeThemeXP*>(engine.Theme())->NativeXPDrawing);
    struct Case {
        std::unique_ptr<TTeTheme> theme;
        TColor frame;
    };
    // The two themes differ in their frame colour but share clWindow at index 5; kColorCount lies
    // past the end and gives clNone.
    Case cases[2] = {{std::make_unique<TTeThemeXP>(), clBtnFace},
                     {std::make_unique<TTeThemeLuna>(), TColor(win::RGB(236, 233, 216))}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.theme->Name());
        EXPECT_EQ(c.theme->Colors(TTeTheme::kFrameColor), c.frame);
        EXPECT_EQ(c.theme->Colors(5), clWindow);
        EXPECT_EQ(c.theme->Colors(TTeTheme::kColorCount), clNone);
    }
    EXPECT_EQ(GetGlobalBuffer(), nullptr);
}

TEST(Theme, ApplyingAnEngineReachesEveryThemedControlOnce) {
    TThemedDlg dlg;
    TKsCustomTabSheet* sheet = new TKsCustomTabSheet(&dlg); // held by the form
    sheet->SetPageControl(dlg.Tabs);
    auto* inner = sheet->add<TTeThemeCheckBox>("Inner", {0, 0, 50, 19});
    auto* engine = new TTeThemeEngine(&dlg);
    auto* frame = new TTeThemeForm(&dlg);
    ApplyThemeEngine(dlg, engine);
    // The list type is spelled out because the pointers have different classes and must convert to
    // their common link base.
    for (TThemeEngineLink* link : std::initializer_list<TThemeEngineLink*>{
             dlg.Group, dlg.SizeEdt, dlg.Tabs, sheet, inner, dlg.Box, dlg.Menu, frame}) {
        EXPECT_EQ(link->ThemeEngine(), engine);
    }
    // Neither a plain label nor the engine itself has an engine to report.
    EXPECT_EQ(ThemeEngineProperty(dlg.Plain), nullptr);
    EXPECT_EQ(ThemeEngineProperty(engine), nullptr);
    delete engine; // the themed components forget it
    EXPECT_EQ(dlg.Box->ThemeEngine(), nullptr);
    EXPECT_EQ(frame->ThemeEngine(), nullptr);
}
