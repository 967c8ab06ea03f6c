#include "dialogs/output/apertures/UndefAptsDlg.h"

#include "camdata/QuillonUtils.h"

namespace dialogs {

TUndefAptsDlg::TUndefAptsDlg(const std::string& Text) {
    SetCaption("Found Undefined Apertures");
    SetBorderStyle(ui::bsDialog);
    SetBorderIcons(0); // no close box: OK is the way out
    SetClientWidth(330);
    SetClientHeight(153);
    TextLbl->SetCaption(Text.substr(0, kShortTextLimit));
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
}

} // namespace dialogs
