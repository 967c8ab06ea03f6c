/*
 * Asks for an aperture list file and a wizard format, and keeps both names once they can be used.
 * RunDialog fills the format list once, then shows the dialog repeatedly until the user cancels or
 * Refusal finds nothing to object to. The controls' texts reach formatName and fileName in
 * GetState_AllControls, and Refusal judges those members rather than the controls.
 */
#include "dialogs/output/apertures/ApertureOpenDlg.h"

#include "binding/CAMApi.h"
#include "camdata/QuillonUtils.h"
#include "dialogs/core/LibraryFiles.h"
#include "dialogs/core/library/InformationMessage.h"
#include "dialogs/output/apertures/WizardRuleFiles.h"
#include "platform/ui/IniFiles.h"
#include "platform/win/Buffer.h"

#include <array>
#include <vector>

namespace dialogs {
namespace {

constexpr const char* kNotSelected = "Aperture File Name or Wizard Format has not yet been selected!";
constexpr const char* kTooLong = "The aperture file name or wizard format is longer than 255 characters, "
                                 "more than the CAM engine takes. Choose a file with a shorter path.";

} // namespace

TApertureOpenDlg::TApertureOpenDlg() : FileOpenDlg(new ui::TOpenDialog(this)) {
    SetCaption("Open Aperture File");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(359);
    SetClientHeight(145);
    FileOpenDlg->SetName("FileOpenDlg");
    FormatLbl->SetCaption("Existing wizard formats");
    FileLbl->SetCaption("Aperture file");
    BrowseButton->SetCaption("Browse...");
    OkButton->SetCaption("OK");
    OkButton->SetDefault(true);
    CancelButton->SetCaption("Cancel");
    CancelButton->SetCancel(true);
    BrowseButton->OnClick = [this](ui::TObject*) { BrowseButtonClick(); };
}

TApertureOpenDlg::~TApertureOpenDlg() = default;

bool TApertureOpenDlg::RunDialog() {
    std::vector<std::string> formats;
    ListRuleFiles(LibraryFolder(), kRuleMask, formats);
    for (std::string& format : formats) ApertureFormat->Items().Add(std::move(format));
    ApertureFormat->SetItemIndex(0);
    // The members outlive a refused pass, so the next one can put the rejected texts back for
    // correction.
    for (;;) {
        if (!TDorvelDialog::RunDialog()) return false;
        const char* refusal = Refusal();
        if (!refusal) return true;
        ShowInformationMessage(refusal);
    }
}

// Each name is measured on its own: 255 characters pass, 256 are refused. The result points to a
// constant, so the caller frees nothing.
const char* TApertureOpenDlg::Refusal() const {
    if (formatName.empty() || fileName.empty()) return kNotSelected;
    // The engine's buffers hold 255 characters: a name cut to fit would name another file.
    if (formatName.size() > kShortTextLimit || fileName.size() > kShortTextLimit) return kTooLong;
    return nullptr;
}

bool TApertureOpenDlg::SetState_AllControls() {
    // The first pass keeps the first format chosen; a repeat shows what the user left.
    if (!formatName.empty()) ApertureFormat->SetText(formatName);
    // Still empty on the first pass, so the file field starts blank.
    ApertureFile->SetText(fileName);
    return true;
}

bool TApertureOpenDlg::GetState_AllControls() {
    formatName = ApertureFormat->Text();
    fileName = ApertureFile->Text();
    return true;
}

void TApertureOpenDlg::BrowseButtonClick() {
    int32_t document = 0;
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    std::array<char, win::MAX_PATH> root{};
    CAMApi::CAMAPI_QueryDocumentData_GetRootDir(document, root.data());
    ui::TIniFile rules(std::string(win::BufferText(root.data(), root.size())) + kRuleFolder +
                       ApertureFormat->Text() + kRuleExtension);
    // The format's rule file names the extension of its aperture lists. Without that entry the
    // filter begins with "Aperture files (*.LST)|*.LST".
    const std::string pattern = "*." + rules.ReadString(kRuleSection, "Extension", "LST");
    FileOpenDlg->SetFilter("Aperture files (" + pattern + ")|" + pattern + "|All files (*.*)|*.*");
    // Cancelling leaves the typed name alone. A picked file goes to the field only; fileName takes
    // it over in GetState_AllControls.
    if (FileOpenDlg->Execute()) ApertureFile->SetText(FileOpenDlg->FileName());
}

} // namespace dialogs
