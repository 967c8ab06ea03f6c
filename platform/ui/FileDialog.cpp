/*
 * Runs a file dialog by handing it to the installed user driver instead of drawing one. Execute
 * calls the placing hook and OnShow, then RunInWindow makes a hidden window for the time the
 * driver acts, and OnClose follows. Choose is the step that checks names against the options,
 * completes them and stores the result in Files_ and FileName_.
 */
#include "platform/ui/FileDialog.h"

#include "platform/ui/Exceptions.h"
#include "platform/ui/ModalHook.h"
#include "platform/win/Paths.h"
#include "platform/win/Window.h"
#include "platform/win/WindowStyles.h"

#include <filesystem>
#include <utility>

namespace ui {

TOpenDialog::TOpenDialog(TComponent* owner) : TComponent(owner) {}

// Splits at each bar and keeps the odd parts: "Text|*.txt|All|*.*" gives "*.txt" and "*.*". An
// empty filter has one empty part and so no patterns.
std::vector<std::string> TOpenDialog::FilterPatterns() const {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= Filter_.size()) {
        size_t bar = Filter_.find('|', start);
        if (bar == std::string::npos) bar = Filter_.size();
        parts.push_back(Filter_.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<std::string> patterns;
    for (size_t i = 1; i < parts.size(); i += 2) patterns.push_back(parts[i]);
    return patterns;
}

namespace {

TFileDialogHook& FileDialogHook() {
    // Allocated once and never destroyed, so it stays usable while other statics are being torn
    // down at exit.
    static auto* hook = new TFileDialogHook();
    return *hook;
}

constexpr const char* kFileDialogClass = "#32770";

} // namespace

TFileDialogHook SetFileDialogHook(TFileDialogHook hook) {
    // The caller can hand the answered hook back later to restore it.
    return std::exchange(FileDialogHook(), std::move(hook));
}

bool TOpenDialog::RunInWindow(TModalHook& hook, const TFileDialogHook& placing) {
    win::TCreateParams params;
    params.ClassName = kFileDialogClass;
    params.Text = Title_.empty() ? Kind() : Title_;
    // Without WS_VISIBLE the window stays hidden.
    params.Style = win::WS_POPUP | win::WS_CAPTION | win::WS_SYSMENU;
    params.Bounds = win::Bounds(0, 0, kFileDialogWidth, kFileDialogHeight);
    Window_ = win::CreateWindowEx(params);
    // Destroys the window on every way out, including an exception from the hook or the driver.
    // Window refers to the member itself, so Handle answers 0 again before DestroyWindow runs.
    struct DestroyOnExit {
        HWND& Window;
        ~DestroyOnExit() { win::DestroyWindow(std::exchange(Window, 0)); }
    } destroyOnExit{Window_};
    if (placing.Initialised) placing.Initialised(*this, Window_);
    return hook.RunFileDialog(*this);
}

bool TOpenDialog::Execute() {
    TModalHook* hook = ModalHook();
    // Tested first, so without a driver no hook or event runs and no window is made.
    if (!hook)
        throw EDriverFailure("No answer for the " + Kind() + " dialog '" + Title_ +
                             "': no user driver is installed");
    const TFileDialogHook& placing = FileDialogHook();
    if (placing.Starting) placing.Starting(*this);
    if (OnShow) OnShow(this);
    bool chosen = RunInWindow(*hook, placing);
    // Runs after a cancel as well as after a choice.
    if (OnClose) OnClose(this);
    return chosen;
}

// With InitialDir_ "C:\DATA" and DefaultExt_ "txt", "notes" becomes "C:\DATA\notes.txt".
// DefaultExt_ is expected without its dot.
std::string TOpenDialog::Completed(const std::string& name) const {
    std::string path = name;
    bool hasFolder = name.find_first_of("\\/") != std::string::npos || (name.size() > 1 && name[1] == ':');
    if (!hasFolder && !InitialDir_.empty()) {
        path = InitialDir_;
        if (path.back() != '\\' && path.back() != '/') path += '\\';
        path += name;
    }
    size_t lastSep = path.find_last_of("\\/");
    // Looks only behind the last separator, so the dot in "C:\my.dir\notes" does not pass for an
    // extension.
    size_t dot = path.find('.', lastSep == std::string::npos ? 0 : lastSep + 1);
    if (dot == std::string::npos && !DefaultExt_.empty()) path += "." + DefaultExt_;
    return path;
}

std::string TOpenDialog::Choose(const std::vector<std::string>& names) {
    if (names.empty()) return "no file chosen";
    if (names.size() > 1 && !HasOption(ofAllowMultiSelect)) return "only one file may be chosen";
    // Paths are gathered aside first, so a refused choice leaves the earlier Files_ and FileName_
    // untouched.
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        std::string path = Completed(name);
        std::error_code ec;
        // The resolved path serves only this test; the stored one keeps the form the user gave.
        // Passing ec makes a failed lookup count as a missing file instead of throwing.
        if (HasOption(ofFileMustExist) && !std::filesystem::exists(win::ResolvePath(path), ec))
            return "file \"" + path + "\" does not exist";
        paths.push_back(path);
    }
    Files_.Clear();
    for (const std::string& path : paths) Files_.Add(path);
    FileName_ = paths.front();
    return {};
}

} // namespace ui
