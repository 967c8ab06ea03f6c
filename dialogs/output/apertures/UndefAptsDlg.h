#pragma once
// "Found Undefined Apertures": tells the user, in the engine's words, that the data uses
// apertures that are not defined, and how the aperture editor finds them.
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <string>

namespace dialogs {

class TUndefAptsDlg : public TDorvelDialog {
public:
    // Text is shown in place of the design text, at most 255 characters of it.
    explicit TUndefAptsDlg(const std::string& Text);

private:
    ui::TImage* UndefinedImg = add<ui::TImage>("UndefinedImg", {16, 12, 48, 48});
    ui::TImage* ArrowImg = add<ui::TImage>("ArrowImg", {88, 12, 48, 48});
    ui::TImage* AllAperturesImg = add<ui::TImage>("AllAperturesImg", {160, 12, 48, 48});
    ui::TLabel* StaticTextLbl = add<ui::TLabel>("StaticTextLbl", {16, 72, 300, 13});
    ui::TLabel* TextLbl = add<ui::TLabel>("TextLbl", {16, 92, 300, 13});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {124, 120, 75, 25}, ui::mrOk);
};

} // namespace dialogs
