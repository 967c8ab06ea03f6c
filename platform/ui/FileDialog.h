#pragma once
// Open and save file dialogs. Execute hands the dialog to the user driver (ModalHook.h),
// which chooses files or cancels; with no driver it fails at once (EDriverFailure).
// - Filter is "description|pattern|description|pattern..."; FilterIndex counts from 1.
// - A chosen name without a folder lies in InitialDir (when set); a name without an
//   extension gets DefaultExt (when set).
// - ofFileMustExist refuses a file that does not exist; ofAllowMultiSelect lets several be
//   chosen (Files holds them all, FileName the first).
// - While Execute runs, the dialog has a window of its own (Handle), top-level, hidden and
//   kFileDialogWidth by kFileDialogHeight at the screen's origin, made after OnShow and
//   destroyed before OnClose.
#include "platform/ui/Component.h"
#include "platform/ui/StringList.h"

#include <functional>
#include <string>
#include <vector>

namespace ui {

class TModalHook;
struct TFileDialogHook;

// The options, in the platform's order.
enum TOpenOption {
    ofReadOnly,
    ofOverwritePrompt,
    ofHideReadOnly,
    ofNoChangeDir,
    ofShowHelp,
    ofNoValidate,
    ofAllowMultiSelect,
    ofExtensionDifferent,
    ofPathMustExist,
    ofFileMustExist,
    ofCreatePrompt,
    ofShareAware,
    ofNoReadOnlyReturn,
    ofNoTestFileCreate,
    ofNoNetworkButton,
    ofNoLongNames,
    ofOldStyleDialog,
    ofNoDereferenceLinks,
    ofEnableIncludeNotify,
    ofEnableSizing,
    ofDontAddToRecent,
    ofForceShowHidden
};
using TOpenOptions = uint32_t;
inline constexpr TOpenOptions Option(TOpenOption o) {
    return TOpenOptions(1) << o;
}

inline constexpr int32_t kFileDialogWidth = 563;
inline constexpr int32_t kFileDialogHeight = 419;

class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* owner);

    const std::string& Filter() const { return Filter_; }
    void SetFilter(std::string v) { Filter_ = std::move(v); }
    int32_t FilterIndex() const { return FilterIndex_; }
    void SetFilterIndex(int32_t v) { FilterIndex_ = v; }
    const std::string& DefaultExt() const { return DefaultExt_; }
    void SetDefaultExt(std::string v) { DefaultExt_ = std::move(v); }
    const std::string& InitialDir() const { return InitialDir_; }
    void SetInitialDir(std::string v) { InitialDir_ = std::move(v); }
    TOpenOptions Options() const { return Options_; }
    void SetOptions(TOpenOptions v) { Options_ = v; }
    bool HasOption(TOpenOption o) const { return (Options_ & Option(o)) != 0; }
    const std::string& FileName() const { return FileName_; }
    void SetFileName(std::string v) { FileName_ = std::move(v); }
    const TStrings& Files() const { return Files_; }
    const std::string& Title() const { return Title_; }
    void SetTitle(std::string v) { Title_ = std::move(v); }
    // "Open" or "Save As", for transcripts.
    virtual std::string Kind() const { return "Open"; }
    // The patterns of the filter, one entry per description.
    std::vector<std::string> FilterPatterns() const;

    // True when the user chose files (FileName and Files then hold them).
    virtual bool Execute();
    // What a user's choice does, checked as the options say; answers an error or "".
    std::string Choose(const std::vector<std::string>& names);

    // The dialog's window while Execute runs, else 0.
    HWND Handle() const { return Window_; }

    TNotifyEvent OnShow;
    TNotifyEvent OnClose;

private:
    HWND Window_ = 0;
    bool RunInWindow(TModalHook& hook, const TFileDialogHook& placing);
    std::string Filter_;
    int32_t FilterIndex_ = 1;
    std::string DefaultExt_;
    std::string InitialDir_;
    TOpenOptions Options_ = Option(ofHideReadOnly) | Option(ofEnableSizing);
    std::string FileName_;
    TStringList Files_;
    std::string Title_;

    std::string Completed(const std::string& name) const;
};

// Runs on every file dialog (a library may place it): Starting before anything of the dialog
// exists, Initialised once its window is made and before the user acts. Empty members do
// nothing.
struct TFileDialogHook {
    std::function<void(TOpenDialog&)> Starting;
    std::function<void(TOpenDialog&, HWND window)> Initialised;
};
// Installs the hook and answers the previous one.
TFileDialogHook SetFileDialogHook(TFileDialogHook hook);

class TSaveDialog : public TOpenDialog {
public:
    using TOpenDialog::TOpenDialog;
    std::string Kind() const override { return "Save As"; }
};

} // namespace ui
