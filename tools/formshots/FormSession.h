#pragma once
// The world the forms come up in: a host session in a scratch folder with Plotwise running as
// its "PLOTWISE" server, a CAM document of the small example board opened and shown (so the
// editor form and the workspace panel exist), its lists filled (ExampleBoard.h), the dialogs
// library as the plug-in loaded it. One session runs per process at a time.
#include "platform/camvyro/TestControl.h"
#include "platform/ui/Form.h"
#include "platform/vyro/VyroHost.h"
#include "platform/win/InterfacePtr.h"
#include "platform/win/Modules.h"
#include "sdk/ServerInterfaces.h"
#include "tools/formshots/ScratchFolder.h"

#include <memory>
#include <sstream>
#include <string>
#include <utility>

namespace formshots {

class TFormSession {
public:
    // Throws std::runtime_error saying what could not be brought up.
    TFormSession();
    ~TFormSession();
    TFormSession(const TFormSession&) = delete;
    TFormSession& operator=(const TFormSession&) = delete;

    camvyro::ITestControl& Engine() { return *Engine_; }
    // The engine's handle of the open CAM document.
    int32_t EngineDocument() const { return EngineDocument_; }
    // The plug-in's handle of it, as the dialogs library is told it.
    int32_t PluginDocument() const { return PluginDocument_; }
    const std::filesystem::path& ScratchRoot() const { return Scratch_.Root(); }

    // An export of the dialogs library; throws when it has none of that name.
    template <class F> F* Export(const char* name) const { return reinterpret_cast<F*>(ExportAddress(name)); }
    // Calls an export of the dialogs library by its C signature.
    template <class F, class... A> void Run(const char* name, A&&... arguments) const {
        Export<F>(name)(std::forward<A>(arguments)...);
    }
    // The form of that class that the platform's screen holds, or nullptr.
    static ui::TCustomForm* FindForm(const std::string& className);

private:
    void* ExportAddress(const char* name) const;
    void OpenExampleBoard();
    void ReadLayerFiles();
    void RefreshPanel();
    void FitPanelToDock();

    TScratchFolder Scratch_;
    camvyro::ITestControl* Engine_ = nullptr;
    std::ostringstream Terminal_;
    std::unique_ptr<vyro::TVyroHost> Host_;
    win::TInterfacePtr<host::IServerDocument> Document_;
    win::HMODULE Quillon_ = 0;
    int32_t EngineDocument_ = 0;
    int32_t PluginDocument_ = 0;
};

} // namespace formshots
