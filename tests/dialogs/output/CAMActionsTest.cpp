// The tasks of the progress window as the engine runs them: HPGL files loaded and counted,
// selected polygons replaced by their vector fill, and Cancel pressed by the user while a task
// runs (also during a Gerber export).
#include "ExportEngine.h"
#include "dialogs/core/library/ProgressBarDlg.h"
#include "dialogs/output/gerber/GerberExports.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Screen.h"
#include "platform/ui/driver/UserDriver.h"

#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>

using namespace dialogs;

namespace {

// The engine's side of the HPGL and vector-fill entries, which the stand-in does not keep.
struct TTaskEngine {
    // The count is filled in even when this is 0, so a loader has to go by the answer and not by
    // the count.
    int32_t FilesAnswer = 1; // what GetNumOpenedFiles answers
    std::vector<std::string> Files;
    // Names for which HpglRead answers 0. The attempt is still recorded in Read, so Read lists
    // what was tried and not what succeeded.
    std::set<std::string> Unreadable;
    std::vector<std::string> Read;
    // Runs inside HpglRead after the name is recorded and before the answer is given, which lets a
    // test act while a file is being read.
    std::function<void()> AfterRead;
    // Flashes that VectorBeamEntity adds for each primitive it is given; 0 plays a fill that
    // yields nothing.
    int32_t FillPieces = 2;
    std::vector<int32_t> Converted;
    // VectorBeamEntity uses this without a check once there are pieces to add, so it must be set
    // before a conversion runs.
    camvyro::ITestControl* Control = nullptr;
};

// The fakes are bound as plain function pointers and carry no context, so their state sits in one
// static object. It outlives a test, which is why SetUp assigns a fresh one.
TTaskEngine& TaskEngine() {
    static TTaskEngine engine;
    return engine;
}

int32_t GetNumOpenedFiles(int32_t, int32_t, int32_t* count) {
    *count = static_cast<int32_t>(TaskEngine().Files.size());
    return TaskEngine().FilesAnswer;
}

// An index outside the list makes at() throw instead of handing back a stale name.
int32_t GetNextOpenedFile(int32_t, int32_t, int32_t index, char* fileName) {
    win::CopyToBuffer(fileName, win::MAX_PATH, TaskEngine().Files.at(static_cast<size_t>(index)));
    return 1;
}

// The name is recorded first, so AfterRead already finds the current file counted in Read.
int32_t HpglRead(int32_t, char* fileName) {
    TTaskEngine& e = TaskEngine();
    e.Read.push_back(fileName);
    if (e.AfterRead) e.AfterRead();
    return e.Unreadable.count(fileName) ? 0 : 1;
}

// Stands in for the fill by adding FillPieces flashes to the document while the conversion is
// still running. The original is only noted in Converted; removing it is left to the caller.
void VectorBeamEntity(int32_t document, int32_t primitive, int32_t, double, int32_t, int32_t, int32_t,
                      int32_t, int32_t) {
    TTaskEngine& e = TaskEngine();
    e.Converted.push_back(primitive);
    for (int32_t i = 0; i < e.FillPieces; ++i) e.Control->AddPrimitive(document, Flash(10, i, 0));
}

// The window is created inside the call under test, so a test has no pointer to it and searches
// the screen's forms by type. Throwing ends the test with a clear message where a null result
// would crash the click.
TProgressBarDlg& ShownProgressWindow() {
    for (int32_t i = 0; i < ui::Screen->FormCount(); ++i)
        if (auto* window = dynamic_cast<TProgressBarDlg*>(ui::Screen->Forms(i))) return *window;
    throw std::runtime_error("no progress window is shown");
}

void PressCancel(ui::driver::TUserDriver& driver) {
    driver.on(ShownProgressWindow()).click("CancelBtn");
}

class CAMActions : public ExportEngineTest {
protected:
    void SetUp() override {
        ExportEngineTest::SetUp();
        // The reset comes before Control is set, since the fresh object holds a null pointer.
        TaskEngine() = TTaskEngine{};
        TaskEngine().Control = &Control();
        const std::map<std::string, void*> fakes = {
            {"CAMAPI_QueryDocument_GetNumOpenedFiles", reinterpret_cast<void*>(GetNumOpenedFiles)},
            {"CAMAPI_QueryDocument_GetNextOpenedFile", reinterpret_cast<void*>(GetNextOpenedFile)},
            {"CAMAPI_QueryDocument_HpglRead", reinterpret_cast<void*>(HpglRead)},
            {"CAMAPI_QueryDocumentData_VectorBeamEntity", reinterpret_cast<void*>(VectorBeamEntity)},
        };
        const std::map<std::string, void*> exports = Control().Exports();
        // The fakes are looked up first and so win over an export of the same name; a name found
        // in neither map yields null. The lambda refers to both local maps, so it must not be
        // called after SetUp has returned.
        CAMApi::BindCAMApiFrom([&](std::string_view name) -> void* {
            const std::string key(name);
            if (auto it = fakes.find(key); it != fakes.end()) return it->second;
            auto it = exports.find(key);
            return it == exports.end() ? nullptr : it->second;
        });
    }
    // Primitive handle and mode of every AddBeamTail call, in order.
    std::vector<std::pair<int64_t, int64_t>> AddedTails() {
        // The base SetUp switches logging off, so a test must switch it on around the calls it
        // wants to find here.
        std::vector<std::pair<int64_t, int64_t>> tails;
        for (const camvyro::TLogCall& call : Control().Calls())
            if (call.Name == "CAMAPI_QueryDocumentData_AddBeamTail")
                tails.emplace_back(call.Arguments[1].Integer, call.Arguments[2].Integer);
        return tails;
    }
    int32_t AddSelected(double X) {
        camvyro::TEnginePrimitive p = Flash(10, X, X);
        p.Selected = true;
        return AddPrimitive(p);
    }
};

// The Gerber export as the writer tests see the engine.
class ProgressWindowExport : public ExportEngineTest {};

} // namespace

// One of three files is unreadable, so the result is 2 although all three are tried. The bar shows
// percent of the total: 3 steps of 20 give 15, and 500 of 1000 give 50.
TEST_F(CAMActions, LoadsTheOpenedFilesAndCountsThoseRead) {
    struct Case {
        uint8_t kind;
        int32_t filesAnswer;
        int32_t total;
        int32_t result;
        bool reads;       // every file, in order
        int32_t position; // shows the number of steps made
    };
    const Case cases[] = {
        {1, 1, 20, 2, true, 15},   // one step per file
        {0, 1, 1000, 2, true, 50}, // task 0 steps through all 500 slots
        {4, 0, 20, 0, false, 0},   // the engine has no list: nothing happens
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        TaskEngine().Files = {"C:\\plots\\a.plt", "C:\\plots\\b.plt", "C:\\plots\\c.plt"};
        TaskEngine().Unreadable = {"C:\\plots\\b.plt"};
        TaskEngine().FilesAnswer = c.filesAnswer;
        // The cases share the static state, so the reads of the previous case would otherwise
        // count towards this one.
        TaskEngine().Read.clear();
        auto window = CreateDorvelDialog<TProgressBarDlg>(c.kind, c.total);
        window->RunDialog();
        EXPECT_EQ(window->GetResult(), c.result);
        const std::vector<std::string> none;
        EXPECT_EQ(TaskEngine().Read, c.reads ? TaskEngine().Files : none);
        EXPECT_EQ(static_cast<ui::TProgressBar*>(window->FindChildControl("ProgressBar"))->Position(),
                  c.position);
    }
}

// Cancel arrives while b.plt is being read. That file is still completed and counted, giving 2,
// and c.plt and d.plt are not touched. The dialog function answers 1 even so; the count comes back
// through the pointer.
TEST_F(CAMActions, CancelDuringLoadingStopsAfterTheFileBeingRead) {
    ui::driver::TUserDriver driver;
    TaskEngine().Files = {"a.plt", "b.plt", "c.plt", "d.plt"};
    TaskEngine().AfterRead = [&] {
        if (TaskEngine().Read.size() == 2) PressCancel(driver);
    };
    int32_t result = -1;
    EXPECT_EQ(QUILLON_RunProgressBarDialog(1, 4, &result, nullptr), 1);
    EXPECT_EQ(result, 2);
    EXPECT_EQ(TaskEngine().Read.size(), 2u);
}

TEST_F(CAMActions, ConvertReplacesEverySelectedPrimitiveByItsFill) {
    struct Case {
        const char* name;
        bool othersRemain; // primitives that are not selected lie before the selection
        int32_t pieces;
    };
    const Case cases[] = {
        {"among others", true, 2},
        {"alone in the document", false, 2},
        {"no fill made", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one document, so the primitives left by the previous case are emptied
        // from both containers.
        Control().Document(document)->Primitives.clear();
        Control().Document(document)->PrimitiveAt.clear();
        TaskEngine().Converted.clear();
        TaskEngine().FillPieces = c.pieces;
        if (c.othersRemain) AddPrimitive(Flash(10, 9, 9));
        const int32_t first = AddSelected(1), second = AddSelected(2);
        // Logging covers the dialog run alone, so AddedTails sees the task's own calls.
        Control().SetLogging(true);
        Control().ClearLog();
        int32_t result = -1;
        QUILLON_RunProgressBarDialog(2, 2, &result, nullptr);
        Control().SetLogging(false);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(TaskEngine().Converted, (std::vector<int32_t>{first, second}));
        // Each original is kept for undo, then its pieces are handed on, the newest first.
        std::vector<std::pair<int64_t, int64_t>> expected;
        // Relies on new primitives taking consecutive handles. With first 2, second 3 and two
        // pieces, the expected pairs are (2,2), (5,3), (4,3), (3,2), (7,3), (6,3). With no pieces
        // the inner loop starts below next and adds nothing, leaving (2,2), (3,2).
        int32_t next = second + 1;
        for (int32_t original : {first, second}) {
            expected.emplace_back(original, 2);
            for (int32_t piece = next + c.pieces - 1; piece >= next; --piece) expected.emplace_back(piece, 3);
            next += c.pieces;
        }
        EXPECT_EQ(AddedTails(), expected);
        // The originals are gone even where the fill made no pieces.
        EXPECT_EQ(Control().Document(document)->Primitive(first), nullptr);
        EXPECT_EQ(Control().Document(document)->Primitive(second), nullptr);
    }
}

// Steps 0 and 1 would go to separate files in mode 0. Cancel comes at the first beam fetched, yet
// top.gbr is still closed with M02, and top.C1 for the next step is not created. One inch with
// three decimals is written as 1000.
TEST_F(ProgressWindowExport, CancelDuringACompositeExportFinishesTheCurrentFileOnly) {
    ui::driver::TUserDriver driver;
    SetAperture(10, RoundAperture(100));
    for (int32_t step : {0, 0, 1}) {
        camvyro::TEnginePrimitive p = Flash(10, 1 + step, 1);
        p.Step = step;
        AddPrimitive(p);
    }
    bool pressed = false;
    Control().React("CAMAPI_QueryDocumentData_GetNextBeamEx", [&] {
        // The flag is raised before the click, so later fetches, and any made during the click
        // itself, do not press Cancel again.
        if (!std::exchange(pressed, true)) PressCancel(driver);
    });
    QUILLON_RunExportGerber(1, Path("top.gbr").c_str(), 0, 0, 0);
    const std::string text = ReadText(Path("top.gbr"));
    EXPECT_NE(text.find("X1000Y1000D03*\r\nM02*"), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(Path("top.C1")));
}
