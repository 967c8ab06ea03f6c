#pragma once
// The plug-in as the layer dialogs find it (PluginInProcess.h), with the layer dialogs' own
// binding of it forgotten before and after, so that each test looks for it afresh.
#include "dialogs/editing/layers/PlotwiseApi.h"
#include "fixtures/PluginInProcess.h"

#include <string>

class TPluginNotification : public TPluginInProcess {
public:
    TPluginNotification(const std::string& folder, const std::string& hostPath)
        : TPluginInProcess(folder, hostPath) {
        dialogs::UnbindDocumentHasChanged();
    }
    ~TPluginNotification() { dialogs::UnbindDocumentHasChanged(); }
};
