// The commands that hand their work to the platform or to the outside import library: the
// about box, running and editing macro files, and the Zentrix ASCII import. None marks the
// document modified.
#include "binding/CAMApi.h"
#include "host/HostClient.h"
#include "host/HostMessageForm.h"
#include "platform/ui/FileDialog.h"
#include "platform/win/Buffer.h"
#include "server/FileOutput.h"
#include "server/LoadTresselPCBLib.h"
#include "server/PlotwiseDocumentOperations.h"

#include <array>
#include <optional>
#include <string>

namespace {

constexpr int32_t kProcessParametersSize = 255;
constexpr const char* kHelpAboutProcess = "Client:HelpAbout";
constexpr const char* kRunMacroProcess = "Macro:RunMacro";
constexpr const char* kMacroLanguage = "ClientBasic";
constexpr const char* kMacroDialogTitle = "Open Macro File";
constexpr const char* kMacroFilter = "Macro Files (*.BAS)|*.BAS|All Files (*.*)|*.*";
constexpr const char* kZentrixFilter = "Zentrix ASCII Files (*.PCB)|*.PCB";
constexpr const char* kMacroNameSeparators = "|=";
constexpr const char* kMacroNameWithSeparator = "A macro file name cannot hold \"|\" or \"=\":\n";
constexpr const char* kMacroNameTooLong = "The macro file name is too long to be run:\n";

using TProcessParameters = std::array<char, win::kTextBufferSize>;

// The chosen file name; nothing when the user cancels. The dialog lives for this call only and
// keeps the class library's options unless others are named.
std::optional<std::string> ChooseFile(const char* title, const char* filter,
                                      std::optional<ui::TOpenOptions> options = std::nullopt) {
    ui::TOpenDialog dialog(nullptr);
    dialog.SetTitle(title);
    dialog.SetFilter(filter);
    dialog.SetFilterIndex(1);
    if (options) dialog.SetOptions(*options);
    if (!dialog.Execute()) return std::nullopt;
    return dialog.FileName();
}

std::optional<std::string> ChooseMacroFile() {
    return ChooseFile(kMacroDialogTitle, kMacroFilter);
}

// The import library is released however the import ends.
class TTresselImportBinding {
public:
    TTresselImportBinding() { LoadTresselPCBLib::BindTresselImport(); }
    ~TTresselImportBinding() { LoadTresselPCBLib::ReleaseTresselImport(); }
    TTresselImportBinding(const TTresselImportBinding&) = delete;
    TTresselImportBinding& operator=(const TTresselImportBinding&) = delete;
};

// Macro playback is flagged to the engine for as long as the platform runs the macro.
class TMacroPlaying {
public:
    explicit TMacroPlaying(int32_t document) : Document_(document) {
        CAMApi::CAMAPI_Set_MacroIsPlaying(Document_, 1);
    }
    ~TMacroPlaying() { CAMApi::CAMAPI_Set_MacroIsPlaying(Document_, 0); }
    TMacroPlaying(const TMacroPlaying&) = delete;
    TMacroPlaying& operator=(const TMacroPlaying&) = delete;

private:
    int32_t Document_;
};

} // namespace

void TPlotwiseDocumentOperations::AppAbout(win::IUnknown*, char*) {
    FocusEditorView();
    TProcessParameters parameters{};
    host::RunProcess(kHelpAboutProcess, parameters.data(), kProcessParametersSize, FirstView().get());
}

void TPlotwiseDocumentOperations::MacroEdit(win::IUnknown*, char*) {
    if (const std::optional<std::string> fileName = ChooseMacroFile()) LoadFileOutput(*fileName, true);
}

void TPlotwiseDocumentOperations::MacroRun(win::IUnknown*, char*) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    FocusEditorView();
    const std::optional<std::string> fileName = ChooseMacroFile();
    if (!fileName) return;
    const std::string text = "FileName=" + *fileName + "|Language=" + kMacroLanguage;
    // The name is one parameter value: a separator in it would add parameters of its own, and a
    // cut would name another file.
    if (fileName->find_first_of(kMacroNameSeparators) != std::string::npos)
        return host::ShowErrorMessage(kMacroNameWithSeparator + *fileName);
    if (text.size() > kProcessParametersSize) return host::ShowErrorMessage(kMacroNameTooLong + *fileName);
    TProcessParameters parameters{};
    win::CopyToBuffer(parameters.data(), parameters.size(), text);
    TMacroPlaying playing(document);
    host::RunProcess(kRunMacroProcess, parameters.data(), kProcessParametersSize, FirstView().get());
}

void TPlotwiseDocumentOperations::FileImportZentrixASCIIFile(win::IUnknown*, char*) {
    FocusEditorView();
    const std::optional<std::string> fileName =
        ChooseFile("", kZentrixFilter, ui::Option(ui::ofOverwritePrompt) | ui::Option(ui::ofHideReadOnly));
    if (!fileName) return;
    std::array<char, win::kTextBufferSize> name{};
    win::CopyToBuffer(name.data(), name.size(), *fileName);
    int32_t value = 0;
    TTresselImportBinding binding;
    LoadTresselPCBLib::ImportFileIntoPlotwise(name.data(), &value);
}
