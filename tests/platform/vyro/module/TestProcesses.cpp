/*
 * Implements the server's processes as plain functions behind one table. RunTestProcess finds an
 * entry by name and calls it with the module, the parameter text and the launch context. Processes
 * reach the host through the module's client and its GUI interface, and what they find out goes to
 * status bar fields through Report. A result of 0 stands for a name not in the table or a document
 * that did not open.
 */
#include "TestProcesses.h"

#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "platform/win/AsciiCase.h"
#include "platform/win/Modules.h"
#include "sdk/ClientFunctions.h"
#include "sdk/ParameterList.h"

#include <charconv>
#include <string>
#include <vector>

namespace vyrotest {
namespace {

using TProcess = int32_t (*)(TTestServerModule& module, const char* parameters, win::IUnknown* context);

std::string Parameter(const char* parameters, const char* name) {
    std::string value;
    host::GetState_Parameter(parameters, name, value);
    return value;
}

// Null when the module has no client. Report allows for that; processes that use the pointer
// directly need a connected client.
win::TInterfacePtr<host::IClientGUI> GuiOf(TTestServerModule& module) {
    win::TInterfacePtr<host::IClientGUI> gui;
    if (module.Client()) module.Client()->GetClientGUI(gui.OutParam());
    return gui;
}

void Report(TTestServerModule& module, int32_t field, const std::string& text) {
    if (auto gui = GuiOf(module)) gui->UpdateStatusBar(field, text.c_str());
}

// Finds the function by name at run time instead of linking to it, so the server also runs in a
// host that lacks it. F must be the exact type of the exported function, since nothing checks the
// cast.
template <class F> F Lookup(const char* name, int& found) {
    void* address = win::GetProcAddress(win::GetModuleHandle(""), name);
    // Adds 1 for a hit and 0 for a miss, so six hits give "bound 6".
    found += address != nullptr;
    return reinterpret_cast<F>(address);
}

std::string PathAnswer(host::TClientAPI_ExtractFileDirFromPath function, const std::string& path) {
    if (!function) return "unbound";
    // The function is not told the size of the buffer it writes to, so the buffer must have the
    // agreed kClientPathBufferSize bytes.
    std::vector<char> buffer(host::kClientPathBufferSize, '\0');
    function(path.c_str(), buffer.data());
    return buffer.data();
}

int32_t Probe(TTestServerModule& module, const char* parameters, win::IUnknown*) {
    int found = 0;
    auto getClient = Lookup<host::TClientAPI_GetClientInterface>("ClientAPI_GetClientInterface", found);
    auto exists = Lookup<host::TClientAPI_ExistSpecific>("ClientAPI_ExistSpecific", found);
    auto dir = Lookup<host::TClientAPI_ExtractFileDirFromPath>("ClientAPI_ExtractFileDirFromPath", found);
    auto name = Lookup<host::TClientAPI_ExtractFileNameFromPath>("ClientAPI_ExtractFileNameFromPath", found);
    auto ext = Lookup<host::TClientAPI_ExtractFileExtFromPath>("ClientAPI_ExtractFileExtFromPath", found);
    auto findFirst = Lookup<host::TVFSAPI_VFS_FindFirst>("VFSAPI_VFS_FindFirst", found);
    std::string file = Parameter(parameters, "FileName");
    Report(module, 0, "bound " + std::to_string(found));
    Report(module, 1, PathAnswer(dir, file));
    Report(module, 2, PathAnswer(name, file));
    Report(module, 3, PathAnswer(ext, file));
    Report(module, 4, exists ? std::to_string(exists(file.c_str())) : "unbound");
    host::TVfsSearchRec record;
    Report(module, 5,
           findFirst ? std::to_string(findFirst(file.c_str(), host::kVfsAnyFile, &record)) + " " + record.Name
                     : "unbound");
    win::TInterfacePtr<host::IClient> client;
    if (getClient) getClient(client.OutParam());
    // Comparing the raw pointers tells whether the exported function hands out the very client the
    // module was given.
    Report(module, 6,
           client ? (client.get() == module.Client() ? "same client" : "other client") : "no client");
    return 1;
}

int32_t Progress(TTestServerModule& module, const char* parameters, win::IUnknown*) {
    auto gui = GuiOf(module);
    std::string stepsText = Parameter(parameters, "Steps");
    int steps = 0;
    // Text that is empty or not a number leaves steps at 0, so the loop sends no step but the run
    // still begins and ends. With Steps=2 the host gets six updates: begin, caption, two steps,
    // done and end.
    std::from_chars(stepsText.data(), stepsText.data() + stepsText.size(), steps);
    gui->UpdateStatusBar(host::kStatusBarProgressBegin, "");
    gui->UpdateStatusBar(host::kStatusBarProgressCaption, Parameter(parameters, "Caption").c_str());
    for (int i = 0; i < steps; ++i) gui->UpdateStatusBar(host::kStatusBarProgressStep, "");
    gui->UpdateStatusBar(host::kStatusBarProgressDone, "");
    gui->UpdateStatusBar(host::kStatusBarProgressEnd, "");
    return 1;
}

int32_t Popup(TTestServerModule& module, const char* parameters, win::IUnknown*) {
    GuiOf(module)->ShowPopupMenu(Parameter(parameters, "Menu").c_str());
    return 1;
}

int32_t Transparency(TTestServerModule& module, const char*, win::IUnknown*) {
    auto gui = GuiOf(module);
    gui->SetTransparencyRect(win::Rect(1, 2, 3, 4));
    gui->StartTransparency();
    gui->StopTransparency();
    return 1;
}

int32_t OpenText(TTestServerModule& module, const char* parameters, win::IUnknown*) {
    win::TInterfacePtr<host::IServerDocument> document;
    module.Client()->OpenDocument("TEXT", Parameter(parameters, "FileName").c_str(), document.OutParam());
    if (!document) return 0;
    module.Client()->ShowDocument(document.get());
    return 1;
}

int32_t Context(TTestServerModule& module, const char*, win::IUnknown* context) {
    win::TInterfacePtr<host::IServerDocumentView> view;
    // The context may be null or an object that is not a view; both leave the pointer null and end
    // in "no view".
    if (context)
        context->QueryInterface(host::IServerDocumentView::IID, reinterpret_cast<void**>(view.OutParam()));
    Report(module, 0, view ? view->GetViewName() : "no view");
    return 1;
}

int32_t Idles(TTestServerModule& module, const char*, win::IUnknown*) {
    Report(module, 0, "idles " + std::to_string(module.IdleCount()));
    return 1;
}

// The member initialisers make the controls before the constructor body names the form. Scripts
// address the form and its controls by these names, so renaming one breaks their answer lines.
class TNameDlg : public ui::TForm {
public:
    TNameDlg() : ui::TForm(nullptr) {
        SetName("NameDlg");
        SetCaption("Layer Name");
    }
    ui::TEdit* Edit1 = add<ui::TEdit>("Edit1", {8, 8, 100, 21});
    ui::TButton* OKBtn = add<ui::TButton>("OKBtn", {8, 40, 75, 25}, ui::mrOk);
    ui::TButton* CancelBtn = add<ui::TButton>("CancelBtn", {88, 40, 75, 25}, ui::mrCancel);
};

int32_t AskName(TTestServerModule& module, const char*, win::IUnknown*) {
    TNameDlg dialog;
    int32_t result = dialog.ShowModal();
    // The dialog object is still alive after ShowModal returns, so the typed text can be read
    // whichever button closed it.
    Report(module, 0, "name \"" + dialog.Edit1->Text() + "\" result " + std::to_string(result));
    return 1;
}

// A module that shows an error and lets nothing escape its entry, as every module's barrier does.
int32_t WarnCaught(TTestServerModule& module, const char*, win::IUnknown*) {
    // The status field tells the two outcomes apart: "warned" when MessageDlg returned normally,
    // "caught" when it threw.
    try {
        ui::MessageDlg("the layer was not written", ui::mtError, {ui::mbOK}, 0);
        Report(module, 0, "warned");
    } catch (...) {
        Report(module, 0, "caught");
    }
    return 1;
}

// An error box inside a module that, as every module entry does, lets nothing it raises out.
int32_t CaughtError(TTestServerModule&, const char*, win::IUnknown*) {
    try {
        // The process answers 1 whether or not this throws, so the result does not tell the caller
        // that anything was raised.
        ui::ShowMessage("Disk full");
    } catch (...) {
    }
    return 1;
}

struct TNamedProcess {
    const char* Name;
    TProcess Run;
};
// Names are compared without regard to case and the first match wins, so a new entry must differ
// from the others by more than case.
constexpr TNamedProcess kProcesses[] = {
    {"Probe", Probe},
    {"Progress", Progress},
    {"Popup", Popup},
    {"Transparency", Transparency},
    {"OpenText", OpenText},
    {"Context", Context},
    {"Idles", Idles},
    {"AskName", AskName},
    {"CaughtError", CaughtError},
    {"WarnCaught", WarnCaught},
};

} // namespace

// The parameters are passed on as a pointer that the processes only read, and the context may be
// null. The 0 for an unknown name is what the host sees as a process not launched.
int32_t RunTestProcess(TTestServerModule& module, std::string_view name, char* parameters,
                       win::IUnknown* context) {
    for (const TNamedProcess& process : kProcesses)
        if (win::EqualsNoCase(process.Name, name)) return process.Run(module, parameters, context);
    return 0;
}

} // namespace vyrotest
