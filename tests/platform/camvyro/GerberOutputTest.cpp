// Gerber output: the command keeps its format and options in the document and hands each named
// layer to the dialogs library's export; the answers the writer asks of the engine.
#include "PluginRecorder.h"
#include "fixtures/EngineStandIn.h"
#include "platform/win/LastError.h"
#include "platform/win/Modules.h"
#include "platform/win/Window.h"

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The defaulted equality compares every member, so a test that expects a whole call also pins the
// current document and the number format seen during the export.
struct TExportCall {
    int32_t Layer = 0;
    std::string FileName;
    int32_t ArcsAsLines = 0, FireRes = 0, Mode = 0;
    int32_t CurrentDocument = 0;
    std::array<int32_t, 5> Format{};
    friend bool operator==(const TExportCall&, const TExportCall&) = default;
};

// The export is a plain function without a context argument, so its records live in static
// storage. They outlive a test, which is why SetUp clears them.
std::vector<TExportCall>& ExportCalls() {
    static std::vector<TExportCall> calls;
    return calls;
}

// How the dialogs library's export goes: written unless a failure is set, and then it shows
// the reason in its own box and leaves the code as the thread's last error.
struct TExportFailure {
    std::string Reason;
    win::DWORD Code = win::ERROR_SUCCESS;
};
// A failure set here stays in force for each later export until it is replaced or SetUp resets it.
TExportFailure& ExportFailure() {
    static TExportFailure failure;
    return failure;
}
std::vector<std::string>& LibraryBoxes() {
    static std::vector<std::string> boxes;
    return boxes;
}

// The dialogs library's export: records its arguments and what the engine answers meanwhile.
void RunExportGerber(int32_t Layer, const char* FileName, int32_t ArcsAsLines, int32_t FireRes,
                     uint8_t Mode) {
    // Fills the first five members in declaration order; reordering TExportCall would silently
    // shift the integers. The path is copied into a string, so the record doesn't depend on the
    // caller's buffer afterwards.
    TExportCall call{Layer, FileName, ArcsAsLines, FireRes, Mode};
    // Asked while the export is running, because the engine may have another document current
    // before and after it.
    CAMApi::CAMAPI_GetCurrentDocHandle(call.CurrentDocument);
    std::array<int32_t, 5>& f = call.Format;
    CAMApi::CAMAPI_QueryDocumentData_IntFieldsEx(1, call.CurrentDocument, &f[0], &f[1], &f[2], &f[3], &f[4]);
    ExportCalls().push_back(call);
    // The reason and the code act independently. With ERROR_SUCCESS the thread's last error is not
    // touched, so a value left from earlier survives the export.
    if (!ExportFailure().Reason.empty()) LibraryBoxes().push_back(ExportFailure().Reason);
    if (ExportFailure().Code != win::ERROR_SUCCESS) win::SetLastError(ExportFailure().Code);
}

// Picks the texts of the engine's own error boxes out of the plug-in record, in order. Boxes shown
// by the dialogs library are kept apart in LibraryBoxes.
std::vector<std::string> ErrorsShown() {
    std::vector<std::string> texts;
    for (const TPluginCall& call : PluginCalls())
        if (call.Name == "SERVERAPI_ShowError") texts.push_back(call.Text);
    return texts;
}

// Gives each test a server window with its view and document, and empty records. The dialogs
// library is not loaded here, so a test can also run without it.
class GerberOutput : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ExportCalls().clear();
        ExportFailure() = {};
        LibraryBoxes().clear();
        // Also empties the plug-in record, so calls from an earlier test don't count.
        BindPluginFakes(Control());
        win::TCreateParams form;
        form.ClassName = "TEditorForm";
        formWindow = win::CreateWindowEx(form);
        // The queries below rely on this call: it leaves a current view and document, from which
        // the window number and the document under test are taken.
        DllApi::CreateServerWindow(formWindow);
        int32_t view = 0;
        CAMApi::CAMAPI_GetCurrentViewHandle(view);
        window = DllApi::GetWindowForView(view);
        CAMApi::CAMAPI_GetCurrentDocHandle(document);
    }
    void TearDown() override {
        // Forgets the registered library, so a later test that expects it to be absent doesn't
        // find it.
        win::testing::ClearModules();
        win::DestroyWindow(formWindow);
        EngineTest::TearDown();
    }
    void LoadDialogsLibrary() {
        win::testing::RegisterModule(
            PROJECT_BIN_DIR "/Quillon.dll",
            {{"QUILLON_RunExportGerber", reinterpret_cast<void*>(&RunExportGerber)}});
        ASSERT_NE(win::LoadLibrary(PROJECT_BIN_DIR "/Quillon.dll"), 0);
    }
    void Write(const char* folder, const char* files, int32_t composite, int32_t arcsG75) {
        // The entry takes mutable char pointers, so the literals are first copied into strings
        // that own writable memory.
        std::string folderText(folder), filesText(files);
        // The numbers fixed here are the ones the tests expect back: format {1, 1, 2, 3, 5} and
        // type 2, and with composite 1 and arcsG75 0 the options {1, 1, 0, 1, 1}.
        DllApi::My_ID_GERBER_WRITE(window, folderText.data(), filesText.data(), 3, 5, 1, 1, 2, 1, composite,
                                   arcsG75, 1, 1, 2);
    }
    // Gives a reference into the engine's document, so what a test changes through it is what the
    // engine sees at the next call.
    camvyro::TEngineDocument& Document() { return *Control().Document(document); }

    win::HWND formWindow = 0;
    int32_t window = 0, document = 0;
};

TEST_F(GerberOutput, EachNamedLayerIsWrittenByTheDialogsLibraryIntoTheFolder) {
    LoadDialogsLibrary();
    Document().Layers[2].Name = "Top.GBR";
    Document().Layers[5].Name = "bottom.gbr";
    const int32_t other = Control().CreateDocument(); // current until the output starts
    // Semicolon and comma both separate names, and blanks around a name are dropped. Layer 2 is
    // called Top.GBR yet answers to top.gbr, so case is ignored, and the file takes the spelling
    // of the list. The unknown missing.gbr yields no export.
    Write("out\\", "top.gbr; missing.gbr ,bottom.gbr", 1, 0);
    const std::array<int32_t, 5> format{1, 1, 2, 3, 5};
    // Both records hold the window's document although another one was current when the call was
    // made: the engine switches before it exports.
    EXPECT_EQ(ExportCalls(), (std::vector<TExportCall>{{2, "out\\top.gbr", 1, 1, 0, document, format},
                                                       {5, "out\\bottom.gbr", 1, 1, 0, document, format}}));
    // The document that was current before the output is current again after it.
    EXPECT_EQ(Control().CurrentDocument(), other);

    // One file per layer with arcs kept; a folder without its separator gets one.
    ExportCalls().clear();
    // arcsG75 1 turns ArcsAsLines to 0, and composite 0 turns Mode to 1; the first call had both
    // the other way round.
    Write("out", "bottom.gbr", 0, 1);
    ASSERT_EQ(ExportCalls().size(), 1u);
    EXPECT_EQ(ExportCalls()[0].FileName, "out/bottom.gbr");
    EXPECT_EQ(ExportCalls()[0].ArcsAsLines, 0);
    EXPECT_EQ(ExportCalls()[0].Mode, 1);
}

TEST_F(GerberOutput, TheDocumentKeepsTheFormatAndOptionsAlsoWithoutTheDialogsLibrary) {
    Document().Layers[1].Name = "top.gbr";
    Write("out\\", "top.gbr", 1, 0);
    // Nothing is exported, but the queries below still find the values, so storing them doesn't
    // depend on the library.
    EXPECT_TRUE(ExportCalls().empty());
    int32_t gerberType = 0;
    CAMApi::CAMAPI_QueryDocumentData_GerberType(1, document, &gerberType);
    EXPECT_EQ(gerberType, 2);
    std::array<int32_t, 5> options{};
    ASSERT_EQ(CAMApi::CAMAPI_QueryDocumentData_IntFieldsGerb(1, document, &options[0], &options[1],
                                                             &options[2], &options[3], &options[4]),
              1);
    EXPECT_EQ(options, (std::array<int32_t, 5>{1, 1, 0, 1, 1}));
}

TEST_F(GerberOutput, TheWriterIsToldTheSubLayersPolarityAndPolygonAperturesOfTheDocument) {
    struct Case {
        std::vector<int32_t> steps; // one primitive of layer 3 per sub-layer given
        int32_t upper;
    };
    // The answer is the highest sub-layer in use, or -1 for a layer without primitives. Steps 0,
    // 2, 1 give 2, which is neither the last step (1) nor the number of primitives (3).
    const Case cases[] = {{{}, -1}, {{0, 0}, 0}, {{0, 2, 1}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upper);
        // Each case gets a new document, so primitives of the case before can't raise the result.
        Control().CreateDocument();
        const int32_t d = Control().CurrentDocument();
        for (int32_t step : c.steps) {
            camvyro::TEnginePrimitive p;
            p.Layer = 3, p.Step = step;
            Control().AddPrimitive(d, p);
        }
        EXPECT_EQ(CAMApi::CAMAPI_QueryDocumentData_GetCompFlag(d, 3), c.upper);
        EXPECT_EQ(CAMApi::CAMAPI_QueryDocumentData_GetCompFlag(d, 4), -1);
    }

    int32_t negative = 1;
    EXPECT_EQ(CAMApi::CAMAPI_QueryDocumentData_CompFlagNeg(0, document, 7, &negative), 1);
    // Set to a value that was never stored, so the 1 expected below must come from the read and
    // not from the earlier write.
    negative = 5;
    EXPECT_EQ(CAMApi::CAMAPI_QueryDocumentData_CompFlagNeg(1, document, 7, &negative), 1);
    EXPECT_EQ(negative, 1);
    // Layer 8 was never marked and answers 0, as does 501, which lies beyond the last layer.
    EXPECT_EQ(CAMApi::CAMAPI_QueryDocumentData_CompFlagNeg(1, document, 8, &negative), 0);
    EXPECT_EQ(CAMApi::CAMAPI_QueryDocumentData_CompFlagNeg(1, document, 501, &negative), 0);

    std::array<int32_t, 4> pairs{};
    Document().PolyApertures = {30, 31, 40, 41};
    // No length is passed, so the caller's array must have room for all the stored numbers, here
    // four.
    EXPECT_EQ(CAMApi::CAMAPI_QueryDocumentData_GetPolyApts(document, pairs.data()), 1);
    EXPECT_EQ(pairs, (std::array<int32_t, 4>{30, 31, 40, 41}));
}

TEST_F(GerberOutput, ALayerNameNeverLeadsOutsideTheFolder) {
    LoadDialogsLibrary();
    struct Case {
        const char* layer;
        const char* file;
    };
    // Slash, backslash and colon each become an underscore, so C:\abs.gbr gets two in a row. Dots
    // stay, as in ..top.gbr, unless the whole name is one or two dots; then they are replaced too.
    const Case cases[] = {
        {"../top.gbr", "out/.._top.gbr"},
        {"a/b.gbr", "out/a_b.gbr"},
        {"sub\\..\\x.gbr", "out/sub_.._x.gbr"},
        {"/tmp/abs.gbr", "out/_tmp_abs.gbr"},
        {"C:\\abs.gbr", "out/C__abs.gbr"},
        {"..", "out/__"},
        {".", "out/_"},
        {"..top.gbr", "out/..top.gbr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        ExportCalls().clear();
        Document().Layers[3].Name = c.layer;
        Write("out/", c.layer, 1, 0);
        ASSERT_EQ(ExportCalls().size(), 1u);
        EXPECT_EQ(ExportCalls()[0].FileName, c.file);
    }
}

TEST_F(GerberOutput, TheLayersOwnSourceFileIsNotWrittenOver) {
    LoadDialogsLibrary();
    const auto folder =
        std::filesystem::temp_directory_path() / ("gerber-output-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the output starts.
    std::ofstream(folder / "top.gbr") << "G04 source*";
    Document().Layers[2].Name = "top.gbr";
    Document().Layers[2].FileName = (folder / "top.gbr").string();
    Document().Layers[4].Name = "bottom.gbr";
    // Same file name but another folder: this layer must still be written, so comparing names
    // alone would not do.
    Document().Layers[4].FileName = (folder / "elsewhere" / "bottom.gbr").string();
    // The extra /./ makes the target path differ in spelling from the stored one while it leads to
    // the same file. A plain text comparison would miss that.
    const std::string given = folder.string() + "/./";
    Write(given.c_str(), "top.gbr,bottom.gbr", 1, 0);
    ASSERT_EQ(ExportCalls().size(), 1u);
    EXPECT_EQ(ExportCalls()[0].Layer, 4);
    EXPECT_EQ(ErrorsShown(), std::vector<std::string>{
                                 given + "top.gbr: is the layer's own source file and is not written over"});
    std::filesystem::remove_all(folder);
}

// The library has shown why; the engine keeps the code and shows no second box. A last error
// left over from before the export is not taken for its failure.
TEST_F(GerberOutput, AnExportThatWroteNothingIsKeptWithItsCodeAndShownOnce) {
    LoadDialogsLibrary();
    Document().Layers[2].Name = "top.gbr";
    // No failure is set for the first output, so this code is still the last error when the export
    // returns. It must not produce a GerberWriteFailed entry.
    win::SetLastError(win::ERROR_WRITE_FAULT);
    Write("out/", "top.gbr", 1, 0);
    ExportFailure() = {"out/top.gbr: No space left on device", win::ERROR_DISK_FULL};
    Write("out/", "top.gbr", 1, 0);
    EXPECT_EQ(LibraryBoxes(), std::vector<std::string>{"out/top.gbr: No space left on device"});
    EXPECT_TRUE(ErrorsShown().empty());
    std::vector<std::string> failures;
    for (const camvyro::TLogCall& call : Control().Calls())
        if (call.Name == "GerberWriteFailed") failures.push_back(camvyro::TCallLog::Describe(call));
    // One entry for two outputs: the first wrote its file, and the second failed with
    // ERROR_DISK_FULL, which is 112.
    EXPECT_EQ(failures, std::vector<std::string>{"GerberWriteFailed(\"out/top.gbr\", 112)"});
}

} // namespace
