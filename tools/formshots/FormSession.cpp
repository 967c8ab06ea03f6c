#include "tools/formshots/FormSession.h"

#include "platform/camvyro/EngineEntries.h"
#include "platform/ui/Screen.h"
#include "platform/win/Window.h"
#include "tools/formshots/ExampleBoard.h"

#include <dlfcn.h>

#include <stdexcept>

namespace formshots {

namespace {

constexpr const char* kServerName = "PLOTWISE";
constexpr const char* kDialogsLibrary = PROJECT_BIN_DIR "/Quillon.dll";
constexpr const char* kPlugin = PROJECT_BIN_DIR "/Plotwise.dll";
constexpr const char* kPanelClass = "TPLOTWISEPanel";
// The plug-in's exports the engine calls to have the panel's lists built again.
constexpr const char* kPanelRefreshes[] = {"CAMPanelUpdateLayerTree", "CAMSetInfoReport", "CAMRefreshDrcTree",
                                           "CAMRefreshNetsTree", "CAMRefreshODBStepsTree"};

// The engine stand-in's test control. The engine stays loaded for the process, as a host
// keeps it: the reader libraries it carries are not made to unload and load again.
camvyro::ITestControl* EngineControl() {
    static void* library = dlopen(PROJECT_BIN_DIR "/CAMVyro.so", RTLD_NOW | RTLD_LOCAL);
    auto entry =
        library ? reinterpret_cast<camvyro::TestControlFunction>(dlsym(library, camvyro::kTestControlExport))
                : nullptr;
    return entry ? entry() : nullptr;
}

} // namespace

TFormSession::TFormSession() : Engine_(EngineControl()) {
    if (!Engine_) throw std::runtime_error("the engine stand-in CAMVyro.so is not in " PROJECT_BIN_DIR);
    Engine_->Reset();
    Host_ = std::make_unique<vyro::TVyroHost>(&Terminal_);
    if (!Host_->StartServer(kServerName)) throw std::runtime_error("the host cannot start Plotwise");
    OpenExampleBoard();
    Quillon_ = win::GetModuleHandle(kDialogsLibrary);
    if (!Quillon_) throw std::runtime_error("the plug-in did not load the dialogs library");
}

TFormSession::~TFormSession() {
    Document_.Reset();
    Host_.reset();
    Engine_->Reset();
}

void TFormSession::OpenExampleBoard() {
    const std::string board = ExampleBoardFile();
    std::string why;
    Document_ = Host_->OpenDocument(kServerName, board, &why);
    if (!Document_) throw std::runtime_error("the host cannot open " + board + ": " + why);
    if (!Host_->Documents().Show(Document_.get())) throw std::runtime_error("the host cannot show the board");
    EngineDocument_ = Engine_->CurrentDocument();
    camvyro::TEngineDocument* document = Engine_->Document(EngineDocument_);
    if (!document) throw std::runtime_error("the engine holds no current document");
    PluginDocument_ = document->PluginDocument;
    ReadLayerFiles();
    SeedFormLists(*document);
    RefreshPanel();
    FitPanelToDock();
}

// The board's other files, read by the engine into the document as it reads a user's import.
void TFormSession::ReadLayerFiles() {
    using TFileLoad = int32_t (*)(char* fileName, int32_t mode);
    const auto exports = Engine_->Exports();
    const auto found = exports.find("FileLoad");
    if (found == exports.end()) throw std::runtime_error("the engine exports no FileLoad");
    const auto fileLoad = reinterpret_cast<TFileLoad>(found->second);
    for (std::string file : ExampleLayerFiles())
        if (fileLoad(file.data(), 0) == 0) throw std::runtime_error("the engine cannot read " + file);
}

void TFormSession::RefreshPanel() {
    using TPanelExport = void (*)(int32_t document);
    const win::HMODULE plugin = win::GetModuleHandle(kPlugin);
    for (const char* name : kPanelRefreshes)
        if (auto refresh = reinterpret_cast<TPanelExport>(win::GetProcAddress(plugin, name)))
            refresh(PluginDocument_);
}

void* TFormSession::ExportAddress(const char* name) const {
    void* address = reinterpret_cast<void*>(win::GetProcAddress(Quillon_, name));
    if (!address) throw std::runtime_error(std::string("the dialogs library exports no ") + name);
    return address;
}

// The platform's dock gives the panel it holds the whole of its client area; the host stand-in
// leaves a form at its own size, so the session does what the dock would.
void TFormSession::FitPanelToDock() {
    ui::TCustomForm* panel = FindForm(kPanelClass);
    if (!panel) throw std::runtime_error("the shown document has no workspace panel");
    win::TRect dock{};
    win::GetClientRect(Host_->Windows().PanelDock(), &dock);
    panel->SetBounds(0, 0, dock.Right - dock.Left, dock.Bottom - dock.Top);
}

ui::TCustomForm* TFormSession::FindForm(const std::string& className) {
    for (int32_t i = 0; i < ui::Screen->FormCount(); ++i)
        if (ui::TCustomForm* form = ui::Screen->Forms(i); form->ClassName() == className) return form;
    return nullptr;
}

} // namespace formshots
