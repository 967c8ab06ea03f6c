#pragma once
// The plug-in as the layer dialogs find it: an in-process Plotwise.dll, loaded, in a folder of
// the test's own, which the host's path function names as the dialogs library's folder. Every
// SetState_DocumentHasChanged it receives is kept.
#include "dialogs/core/library/DocumentHandleSlot.h"
#include "dialogs/editing/layers/PlotwiseApi.h"
#include "host/ClientApi.h"
#include "platform/win/Buffer.h"
#include "platform/win/Modules.h"

#include <string>
#include <utility>
#include <vector>

class TPluginNotification {
public:
    // Folder: where the plug-in module lies; empty registers none.
    explicit TPluginNotification(const std::string& folder, const std::string& hostPath) {
        Folder() = folder.empty() ? std::string() : folder + "/";
        Received().clear();
        win::testing::RegisterModule(
            hostPath, {{"ClientAPI_ExtractFileDirFromPath", reinterpret_cast<void*>(&ExtractFileDir)}});
        host_ = win::LoadLibrary(hostPath);
        host::BindClientApi(host_);
        if (!folder.empty()) {
            win::testing::RegisterModule(folder + "/Plotwise.dll", {{"SetState_DocumentHasChanged",
                                                                     reinterpret_cast<void*>(&Changed)}});
            plugin_ = win::LoadLibrary(folder + "/Plotwise.dll");
        }
        dialogs::UnbindDocumentHasChanged();
    }
    ~TPluginNotification() {
        dialogs::UnbindDocumentHasChanged();
        host::BindClientApi(0);
        win::FreeLibrary(host_);
        if (plugin_) win::FreeLibrary(plugin_);
        win::testing::ClearModules();
        dialogs::AssignDocumentHandle(0);
    }
    TPluginNotification(const TPluginNotification&) = delete;
    TPluginNotification& operator=(const TPluginNotification&) = delete;

    // (document, changed) per notification, in order.
    static std::vector<std::pair<int32_t, int32_t>>& Received() {
        static std::vector<std::pair<int32_t, int32_t>> received;
        return received;
    }

private:
    static std::string& Folder() {
        static std::string folder;
        return folder;
    }
    static void ExtractFileDir(const char*, char* folder) { win::CopyToBuffer(folder, 4096, Folder()); }
    static void Changed(int32_t document, int32_t changed) { Received().emplace_back(document, changed); }

    win::HMODULE host_ = 0;
    win::HMODULE plugin_ = 0;
};
