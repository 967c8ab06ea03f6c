#pragma once
// The layers a film is plotted negative or mirrored: one page of each, every layer the engine
// lists (0 to 500) on both, a selected item meaning the layer is flagged. Layers that are not
// listed keep the flags they came with.
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/packs/ThemedControls.h"

#include <array>
#include <cstdint>

namespace dialogs {

inline constexpr size_t kFilmLayerFlagCount = 501; // by layer number 0 to 500
using TFilmLayerFlags = std::array<int32_t, kFilmLayerFlagCount>;

class TFilmWizNegativeMirrorDlg : public TDorvelDialog {
public:
    TFilmWizNegativeMirrorDlg(const TFilmLayerFlags& Negative, const TFilmLayerFlags& Mirror);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    TFilmLayerFlags NegativeFlags;
    TFilmLayerFlags MirrorFlags;

private:
    // One page: its list, its "all" button and the state that button applies next.
    struct TFlagPage {
        ui::packs::TTeListBox* List;
        ui::packs::TTeButton* AllBtn;
        TFilmLayerFlags* Flags;
        uint8_t SelectAll = 1;
    };

    ui::packs::TKsCustomTabControl* tePages =
        add<ui::packs::TKsCustomTabControl>("tePages", {4, 4, 265, 300});
    ui::TTabSheet* NegativeSheet = tePages->AddPage("NegativeSheet", "Negative Layers");
    ui::TTabSheet* MirrorSheet = tePages->AddPage("MirrorSheet", "Mirror Layers");
    ui::packs::TTeListBox* NegativeLayersLBox =
        NegativeSheet->add<ui::packs::TTeListBox>("NegativeLayersLBox", {8, 8, 241, 220});
    ui::packs::TTeButton* AllNegativeBtn =
        NegativeSheet->add<ui::packs::TTeButton>("AllNegativeBtn", {8, 236, 90, 25});
    ui::packs::TTeListBox* MirrorLayersLBox =
        MirrorSheet->add<ui::packs::TTeListBox>("MirrorLayersLBox", {8, 8, 241, 220});
    ui::packs::TTeButton* AllMirrorBtn =
        MirrorSheet->add<ui::packs::TTeButton>("AllMirrorBtn", {8, 236, 90, 25});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {113, 312, 75, 25});
    ui::packs::TTeButton* CancelBtn = add<ui::packs::TTeButton>("CancelBtn", {194, 312, 75, 25});

    std::array<TFlagPage, 2> pages{TFlagPage{NegativeLayersLBox, AllNegativeBtn, &NegativeFlags},
                                   TFlagPage{MirrorLayersLBox, AllMirrorBtn, &MirrorFlags}};

    void AllBtnClick(TFlagPage& page);
    static void ShowAllState(TFlagPage& page);
};

// On OK both arrays take the dialog's flags and the answer is true; otherwise they stay.
bool RunFilmWizNegMirrDialog(TFilmLayerFlags& Negative, TFilmLayerFlags& Mirror);

} // namespace dialogs
