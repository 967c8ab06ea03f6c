#pragma once
// The host's user-interface services for its servers: the status bar, the shortcuts, popup
// menus and the transparency of the panels. Menus and transparency have no picture here:
// each call is kept in the session log.
#include "platform/win/InterfacedObject.h"
#include "sdk/ClientInterfaces.h"

namespace vyro {

class TVyroHost;

class TVyroClientGUI : public win::TImplementing<win::TInterfacedObject, host::IClientGUI> {
public:
    explicit TVyroClientGUI(TVyroHost& host) : Host_(&host) {}
    void EndSession() { Host_ = nullptr; }

    bool Transparent() const { return Transparent_; }
    const win::TRect& OpaqueRect() const { return OpaqueRect_; }

    void LaunchCurrentHotkey() override;
    win::BOOL AddKeyStroke(uint16_t key, win::BOOL alt, win::BOOL shift, win::BOOL ctrl) override;
    void ShowPopupMenu(const char* menuName) override;
    void SetTransparencyRect(const win::TRect& screenRect) override;
    void StopTransparency() override;
    void StartTransparency() override;
    void UpdateStatusBar(int32_t index, const char* text) override;

    int32_t Reserved_4() override { return 0; }
    int32_t Reserved_6() override { return 0; }
    int32_t Reserved_11() override { return 0; }

private:
    TVyroHost* Host_;
    bool Transparent_ = false;
    win::TRect OpaqueRect_{};
};

} // namespace vyro
