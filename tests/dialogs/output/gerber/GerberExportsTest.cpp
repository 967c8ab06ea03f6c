// The exports as the engine calls them: the whole export under the progress window, and the
// window with a task number it has no task for.
#include "dialogs/output/gerber/GerberExports.h"
#include "fixtures/FullDisk.h"
#include "host/HostMessageForm.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/win/LastError.h"
#include "tests/dialogs/output/ExportEngine.h"

#include <cmath>
#include <filesystem>
#include <limits>

using namespace dialogs;

// Calls the exports the way the engine does and looks at what is left behind: the files in the
// folder, the error box and the thread's last error. A test sets up apertures and flashes, runs
// the export and then asks Result, which joins the last error and the box texts into one string
// and clears the transcript for the next run. The failing cases share one rule: no partial file
// stays in the folder, and an old file keeps its text.
class GerberExports : public ExportEngineTest {
protected:
    // The thread's last error after the export, then the text of each error box it showed.
    std::string Result() {
        // The last error is read before anything else here, since later calls on the thread may
        // change it.
        std::string result = std::to_string(win::GetLastError());
        const std::string box = "message '" + std::string(host::kErrorCaption) + "' \"";
        // The message is cut out between the opening quote and the last quote that is followed by
        // a bracket, so quotes inside the message do not shorten it.
        for (const std::string& line : driver.transcript().Lines())
            if (line.starts_with(box))
                result += " " + line.substr(box.size(), line.rfind("\" [") - box.size());
        driver.transcript().Clear();
        return result;
    }
    // The files in the folder, but for the disk's filler.
    static std::vector<std::string> Files(const std::string& folder) {
        std::vector<std::string> names;
        // The order in which a folder is listed is not fixed, so callers compare a count or a
        // single name.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename() != "filler") names.push_back(entry.path().filename().string());
        return names;
    }

    ui::driver::TUserDriver driver;
};

TEST_F(GerberExports, ExportWritesTheLayerUnderTheProgressWindow) {
    SetAperture(10, RoundAperture(100));
    AddPrimitive(Flash(10, 1, 1));
    AddPrimitive(Flash(10, 2, 1));
    for (uint8_t mode : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(mode));
        const std::string file = Path("top" + std::to_string(mode) + ".gbr");
        QUILLON_RunExportGerber(1, file.c_str(), 0, 0, mode);
        const std::string text = ReadText(file);
        EXPECT_NE(text.find("G54D10*\r\nX1000Y1000D03*\r\nX2000D03*\r\n"), std::string::npos) << text;
        EXPECT_TRUE(text.ends_with("M02*")) << text;
        EXPECT_EQ(Result(), "0");
    }
    // Mode 2 has no export behind it: there is no file and no box, and the last error is 0.
    QUILLON_RunExportGerber(1, Path("none.gbr").c_str(), 0, 0, 2);
    EXPECT_FALSE(std::filesystem::exists(Path("none.gbr")));
    EXPECT_EQ(Result(), "0");
}

// A name the writer cannot hold whole would have been cut, and the layer written to another file.
TEST_F(GerberExports, ANameTooLongToHoldWritesNoFileAndSaysWhy) {
    SetAperture(10, RoundAperture(100));
    AddPrimitive(Flash(10, 1, 1));
    const std::string folder = Path("deep");
    std::filesystem::create_directories(folder);
    // The padding makes up for the folder's length: folder and padding are 252 characters
    // together, and the slash and .gbr add 5. The subtraction is unsigned, so the folder must not
    // be longer than 252.
    const std::string file = folder + "/" + std::string(252 - folder.size(), 'n') + ".gbr"; // 257 characters
    for (uint8_t mode : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(mode));
        QUILLON_RunExportGerber(1, file.c_str(), 0, 0, mode);
        EXPECT_EQ(Result(), std::to_string(win::ERROR_WRITE_FAULT) + " " + file +
                                ": too long a path (more than 255 characters), so no file was written");
        EXPECT_TRUE(Files(folder).empty());
    }
}

TEST_F(GerberExports, AWindowWithoutTaskAnswersOneAndNoResult) {
    // Starts at 7 so that a 0 afterwards shows the call has set it.
    int32_t result = 7;
    EXPECT_EQ(QUILLON_RunProgressBarDialog(9, 10, &result, nullptr), 1);
    EXPECT_EQ(result, 0);
}

TEST_F(GerberExports, AFullDiskKeepsTheOldFileAndTheErrorBoxSaysWhy) {
    SetAperture(10, RoundAperture(100));
    // A thousand flashes give a text of about ten kilobytes, so the export needs real room on the
    // disk.
    for (int32_t i = 0; i < 1000; ++i) AddPrimitive(Flash(10, i * 0.01, 1));
    TFullDisk disk(Path("disk"));
    const std::string file = disk.Folder() + "/top.gbr";
    for (uint8_t mode : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(mode));
        WriteText(file, "old layer");
        // Result is asked inside the run, right after the export, before the fixture's later work
        // can touch the last error.
        const std::string result = disk.Run([&] {
            QUILLON_RunExportGerber(1, file.c_str(), 0, 0, mode);
            return Result();
        });
        // The expected code depends on how the fixture gets its full disk: a mounted one gives the
        // disk-full error, otherwise a general write fault.
        const win::DWORD code = disk.Mounted() ? win::ERROR_DISK_FULL : win::ERROR_WRITE_FAULT;
        EXPECT_EQ(result, std::to_string(code) + " " + file + ": " + disk.Reason());
        EXPECT_EQ(ReadText(file), "old layer");
        EXPECT_EQ(Files(disk.Folder()), std::vector<std::string>{"top.gbr"});
    }
}

TEST_F(GerberExports, AnApertureNumberNoReaderCouldTakeRefusesTheLayer) {
    struct Case {
        double diameter;
        const char* written;
    };
    const Case cases[] = {{std::nan(""), "nan"},
                          {std::numeric_limits<double>::infinity(), "inf"},
                          {1e308, "1e+308"},
                          {-1e308, "-1e+308"}};
    // The flash draws with aperture 11, whose size is in order. The number that cannot be written
    // belongs to aperture 12, which nothing on the layer uses, and the export is refused all the
    // same.
    AddPrimitive(Flash(11, 1, 1));
    SetAperture(11, RoundAperture(100));
    const std::string file = Path("top.gbr");
    for (int32_t type : {1, 2})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.written) + " type " + std::to_string(type));
            Document().GerberType = type;
            SetAperture(12, RoundAperture(c.diameter));
            WriteText(file, "old layer");
            QUILLON_RunExportGerber(1, file.c_str(), 0, 0, 0);
            EXPECT_EQ(Result(), std::to_string(win::ERROR_WRITE_FAULT) + " " + file +
                                    ": aperture D12 cannot be written: its Diameter is " + c.written);
            EXPECT_EQ(ReadText(file), "old layer");
            EXPECT_EQ(Files(Path("")).size(), 4u) << "the scratch folders and the old file only";
        }
}
