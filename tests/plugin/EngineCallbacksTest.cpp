// The engine's calls back into Plotwise.so: status bar, progress, error boxes, popup menus and
// report files, as the platform client of the tests sees them.
#include "fixtures/PlotwiseModuleFixture.h"
#include "platform/ui/driver/UserDriver.h"

namespace {

using TTextExport = void (*)(char* text);
using TStatusExport = void (*)(int32_t code, char* text);
using TPercentInit = void (*)(char* caption, int32_t total);
using TCountExport = void (*)(int32_t count);
using TNoArgumentExport = void (*)();
using TFileOutput = void (*)(char* fileName, uint8_t show);

// A client whose text documents open when their file is known.
class TOpeningClient : public host::testing::TFakeClient {
public:
    // Every request is recorded, also one that fails, so an empty Opened proves that nobody even
    // tried. File names are compared by content. On a match, Detach passes one reference on to the
    // caller while TextDocument keeps its own; otherwise the caller gets null, which stands for a
    // file that cannot be opened.
    void OpenDocument(const char* kind, const char* fileName, host::IServerDocument** document) override {
        Opened.push_back(std::string(kind) + " " + fileName);
        *document =
            fileName == OpenableFile
                ? win::TInterfacePtr<host::IServerDocument>(TextDocument->AsDocumentInterface()).Detach()
                : nullptr;
    }
    // Goes into the same list as the openings, so that the order of opening and showing can be
    // checked.
    void ShowDocument(host::IServerDocument*) override { Opened.push_back("shown"); }

    // Gives the document as its interface pointer, which both the client and the view of the text
    // document need.
    struct TTextDocument : TFakeServerDocument {
        host::IServerDocument* AsDocumentInterface() { return this; }
    };
    win::TInterfacePtr<TTextDocument> TextDocument = win::CreateInterfaced<TTextDocument>();
    std::string OpenableFile = "report.txt";
    std::vector<std::string> Opened;
};

class EngineCallbacks : public PlotwiseModule {
protected:
    // The opening client is put in place before the base SetUp and MakeModule run, so that the
    // module is made with it.
    void SetUp() override {
        client = win::CreateInterfaced<TOpeningClient>();
        opening = static_cast<TOpeningClient*>(client.get());
        PlotwiseModule::SetUp();
        MakeModule();
    }
    // Returns the client's own list by reference, because a test also clears it between two
    // phases.
    std::vector<std::pair<int32_t, std::string>>& StatusBar() { return client->GUI->StatusBar; }
    // The exports take a writable char pointer. It points into the string, which therefore has to
    // outlive the call.
    static char* Text(std::string& text) { return text.data(); }

    // The same object as client, under its real type. It owns nothing; client keeps the object
    // alive.
    TOpeningClient* opening = nullptr;
};

TEST_F(EngineCallbacks, StatusTextAndProgressReachThePlatformsStatusBar) {
    std::string text = "Layer 3", caption = "Loading";
    Export<TStatusExport>("SERVERAPI_UpdateStatusBar")(1, Text(text));
    Export<TNoArgumentExport>("SERVERAPI_Percent_Update")(); // no progress running: nothing
    Export<TCountExport>("SERVERAPI_Percent_UpdateByNumber")(5);
    const std::vector<std::pair<int32_t, std::string>> before = {{1, "Layer 3"}};
    EXPECT_EQ(StatusBar(), before);

    // Emptied so that the entries of the progress start at index 0.
    StatusBar().clear();
    Export<TPercentInit>("SERVERAPI_Percent_Init")(Text(caption), 4);
    Export<TNoArgumentExport>("SERVERAPI_Percent_Update")();
    // One update and then 3 more make 4 of 4: 25 steps and 75 steps, the 100 counted below.
    Export<TCountExport>("SERVERAPI_Percent_UpdateByNumber")(3);
    Export<TNoArgumentExport>("SERVERAPI_Percent_Finish")();
    const size_t shown = StatusBar().size();
    Export<TNoArgumentExport>("SERVERAPI_Percent_Update")();
    Export<TNoArgumentExport>("SERVERAPI_Percent_UpdateEx")();
    EXPECT_EQ(StatusBar().size(), shown); // after the finish: nothing more

    // Guards the fixed indexes below. The expected order is the begin code, the caption in field
    // 2, the steps and at last the end code.
    ASSERT_GE(StatusBar().size(), 3u);
    EXPECT_EQ(StatusBar()[0].first, host::kStatusBarProgressBegin);
    EXPECT_EQ(StatusBar()[1], (std::pair<int32_t, std::string>{2, "Loading"}));
    const auto steps = std::count_if(StatusBar().begin(), StatusBar().end(), [](const auto& entry) {
        return entry.first == host::kStatusBarProgressStep;
    });
    EXPECT_EQ(steps, 100);
    EXPECT_EQ(StatusBar().back().first, host::kStatusBarProgressEnd);
}

TEST_F(EngineCallbacks, PopupMenusAreShownByName) {
    Export<TNoArgumentExport>("CallRightClickPopup")();
    Export<TNoArgumentExport>("CallPolylinePopup")();
    // The client notes its calls in order, so this checks both the names and that each export asks
    // for exactly one menu.
    const std::vector<std::string> expected = {"ShowPopupMenu CAMRCLICK", "ShowPopupMenu CAMPOLYLINE"};
    EXPECT_EQ(client->GUI->Calls, expected);
}

TEST_F(EngineCallbacks, EngineErrorsAppearInThePlatformsErrorBox) {
    ui::driver::TUserDriver driver;
    // Queued before the export is called, since the error box is answered while that call is still
    // running.
    driver.answerMessage("Aperture D12 is undefined", "OK");
    std::string text = "Aperture D12 is undefined";
    Export<TTextExport>("SERVERAPI_ShowError")(Text(text));
    EXPECT_TRUE(driver.transcript().Contains("'Kaldera Error'")) << driver.transcript().Text();
    EXPECT_TRUE(driver.unusedAnswers().empty());
}

TEST_F(EngineCallbacks, ReportFilesOpenAsTextDocumentsOfACamView) {
    auto cam = CreateDocument("PLOTWISE");
    auto camView = win::CreateInterfaced<TFakeDocumentView>(cam.get());
    auto textView = win::CreateInterfaced<TFakeDocumentView>(opening->TextDocument->AsDocumentInterface());
    auto fileOutput = Export<TFileOutput>("SERVERAPI_LoadFileOutput");
    std::string report = "report.txt", missing = "missing.txt";

    // Each of the next three calls lacks one condition: the show flag, a current view of the CAM
    // kind, or a current view at all. The file itself could be opened, so it is not the reason
    // that nothing happens.
    client->CurrentView = win::TInterfacePtr<host::IServerDocumentView>(camView.get());
    fileOutput(Text(report), 0); // not to be shown
    client->CurrentView = win::TInterfacePtr<host::IServerDocumentView>(textView.get());
    fileOutput(Text(report), 1); // the current view is not a CAM one
    client->CurrentView = nullptr;
    fileOutput(Text(report), 1);
    EXPECT_TRUE(opening->Opened.empty());

    // All conditions hold now. The report is requested as kind "TEXT", and the document that comes
    // back is then shown.
    client->CurrentView = win::TInterfacePtr<host::IServerDocumentView>(camView.get());
    fileOutput(Text(report), 1);
    EXPECT_EQ(opening->Opened, (std::vector<std::string>{"TEXT report.txt", "shown"}));

    ui::driver::TUserDriver driver;
    driver.answerMessage("Could not open file.", "OK");
    // This name differs from OpenableFile, so the client returns no document and the export has to
    // report it in the error box.
    fileOutput(Text(missing), 1);
    EXPECT_TRUE(driver.unusedAnswers().empty());
    EXPECT_TRUE(driver.transcript().Contains("'Kaldera Error'"));
    // The client lets go of the view before the test's own views and documents are released.
    client->CurrentView = nullptr;
}

TEST_F(EngineCallbacks, TheFolderCallbacksOfTheCamManagerDoNothing) {
    std::string first = "a", second = "b";
    Export<void (*)(char*, char*, uint8_t)>("SERVERAPI_LoadFolderOutput")(Text(first), Text(second), 1);
    // The argument makes no difference to the result: 7 gives 0 as well.
    EXPECT_EQ(Export<int32_t (*)(int32_t)>("SERVERAPI_GetCAMManagerFolder")(7), 0);
    EXPECT_TRUE(client->GUI->Calls.empty());
}

} // namespace
