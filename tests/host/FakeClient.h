/*
 * Lets code under test run with no real application around it. Answers come from public fields
 * that a test sets beforehand, and calls worth checking are appended to public lists in the order
 * they arrive. The client creates its own GUI object and hands out interface pointers through out
 * parameters, each with a reference that the caller takes over. Members with nothing to report do
 * nothing or answer 0, false or null.
 */
#pragma once
// A platform client for tests: it records what the module asks of it and answers what the
// test set up.
#include "platform/win/InterfacedObject.h"
#include "sdk/ClientInterfaces.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace host::testing {

class TFakeClientGUI : public win::TImplementing<win::TInterfacedObject, IClientGUI> {
public:
    // Kept apart from Calls, so status bar updates do not disturb a comparison of the other calls.
    std::vector<std::pair<int32_t, std::string>> StatusBar;
    std::vector<std::string> Calls;
    // The answer of AddKeyStroke for whatever key comes in, until a test changes it.
    win::BOOL CompletesShortcut = win::False;

    void LaunchCurrentHotkey() override { Calls.push_back("LaunchCurrentHotkey"); }
    int32_t Reserved_4() override { return 0; }
    // Flags are written as numbers in the order alt, shift, ctrl: key 65 with ctrl passed as 1 and
    // the others as 0 gives "AddKeyStroke 65 0 0 1".
    win::BOOL AddKeyStroke(uint16_t key, win::BOOL alt, win::BOOL shift, win::BOOL ctrl) override {
        Calls.push_back("AddKeyStroke " + std::to_string(key) + " " + std::to_string(alt) + " " +
                        std::to_string(shift) + " " + std::to_string(ctrl));
        return CompletesShortcut;
    }
    int32_t Reserved_6() override { return 0; }
    void ShowPopupMenu(const char* name) override { Calls.push_back(std::string("ShowPopupMenu ") + name); }
    void SetTransparencyRect(const win::TRect&) override { Calls.push_back("SetTransparencyRect"); }
    void StopTransparency() override { Calls.push_back("StopTransparency"); }
    void StartTransparency() override { Calls.push_back("StartTransparency"); }
    int32_t Reserved_11() override { return 0; }
    // The text is copied into a std::string, so the entry outlives the caller's buffer. It must
    // not be null.
    void UpdateStatusBar(int32_t index, const char* text) override { StatusBar.emplace_back(index, text); }
};

// One object is both client and process launcher, so launches land in the same fake that the test
// already holds.
class TFakeClient : public win::TImplementing<win::TInterfacedObject, IClient, IProcessLauncher> {
public:
    // Held by its concrete type, so a test can read the recorded lists directly through the
    // client.
    win::TInterfacePtr<TFakeClientGUI> GUI = win::CreateInterfaced<TFakeClientGUI>();
    win::TInterfacePtr<IServerDocumentView> CurrentView;
    // Process name to server file name. The lookup is exact, including case.
    std::map<std::string, std::string> ProcessServerFiles;
    std::vector<std::string> Launched;
    // Owning pointers keep a notification alive after its sender lets go, so a test can still look
    // into it.
    std::vector<win::TInterfacePtr<INotification>> Broadcast;
    // Every launch answers this; a test sets it to 0 to make launches fail.
    int32_t LaunchAnswer = 1;
    win::HWND MainWindow = 0;
    win::HWND ApplicationWindow = 0;

    void BroadcastNotification(INotification* notification) override { Broadcast.emplace_back(notification); }
    void CloseDocument(IServerDocument*) override {}
    win::HWND GetApplicationHandle() override { return ApplicationWindow; }
    // Copying the pointer adds a reference and Detach passes that one to the caller, while
    // CurrentView keeps its own. Without the copy the fake would lose its view at the first call.
    // If no view is set, the caller gets null.
    void GetCurrentView(IServerDocumentView** view) override {
        *view = win::TInterfacePtr(CurrentView).Detach();
    }
    win::HWND GetMainWindowHandle() override { return MainWindow; }
    // Same hand-over as for the view: the caller owns the new reference and the GUI field stays
    // filled.
    void GetClientGUI(IClientGUI** gui) override { *gui = win::TInterfacePtr<IClientGUI>(GUI).Detach(); }
    void GetServerModuleByName(const char*, IServerModule** module) override { *module = nullptr; }
    void OpenDocument(const char*, const char*, IServerDocument** document) override { *document = nullptr; }
    win::BOOL StartServer(const char*) override { return win::False; }
    void ShowDocument(IServerDocument*) override {}
    // The result points into the map, so it is valid only until that entry is changed or removed.
    // An unknown name gives an empty string, not null.
    const char* GetProcessServerFileName(const char* processName) override {
        auto found = ProcessServerFiles.find(processName);
        return found == ProcessServerFiles.end() ? "" : found->second.c_str();
    }
    // Name, parameters and size are joined with blanks: "Macro:RunMacro", "A=1" and 255 become
    // "Macro:RunMacro A=1 255". The view is not recorded.
    int32_t LaunchProcess(const char* processName, char* parameters, int32_t size,
                          IServerDocumentView*) override {
        Launched.push_back(std::string(processName) + " " + parameters + " " + std::to_string(size));
        return LaunchAnswer;
    }

    // The reserved members answer 0 and record nothing, so a call to one leaves no trace in the
    // lists.
    int32_t Reserved_3() override { return 0; }
    int32_t Reserved_6() override { return 0; }
    int32_t Reserved_7() override { return 0; }
    int32_t Reserved_8() override { return 0; }
    int32_t Reserved_10() override { return 0; }
    int32_t Reserved_11() override { return 0; }
    int32_t Reserved_12() override { return 0; }
    int32_t Reserved_14() override { return 0; }
    int32_t Reserved_16() override { return 0; }
    int32_t Reserved_18() override { return 0; }
    int32_t Reserved_20() override { return 0; }
    int32_t Reserved_21() override { return 0; }
    int32_t Reserved_22() override { return 0; }
    int32_t Reserved_23() override { return 0; }
    int32_t Reserved_26() override { return 0; }
    int32_t Reserved_27() override { return 0; }
    int32_t Reserved_28() override { return 0; }
    int32_t Reserved_29() override { return 0; }
    int32_t Reserved_30() override { return 0; }
    int32_t Reserved_32() override { return 0; }
    int32_t Reserved_33() override { return 0; }
    int32_t Reserved_34() override { return 0; }
    int32_t Reserved_35() override { return 0; }
    int32_t Reserved_36() override { return 0; }
    int32_t Reserved_37() override { return 0; }
    int32_t Reserved_38() override { return 0; }
    int32_t Reserved_40() override { return 0; }
    int32_t Reserved_41() override { return 0; }
};

} // namespace host::testing
