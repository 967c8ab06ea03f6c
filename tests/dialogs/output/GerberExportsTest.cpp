// The exports as the engine calls them: the whole export under the progress window, and the
// window with a task number it has no task for.
#include "dialogs/output/gerber/GerberExports.h"
#include "ExportEngine.h"

#include <filesystem>

using namespace dialogs;

class GerberExports : public ExportEngineTest {};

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
    }
    QUILLON_RunExportGerber(1, Path("none.gbr").c_str(), 0, 0, 2);
    EXPECT_FALSE(std::filesystem::exists(Path("none.gbr")));
}

TEST_F(GerberExports, AWindowWithoutTaskAnswersOneAndNoResult) {
    int32_t result = 7;
    EXPECT_EQ(QUILLON_RunProgressBarDialog(9, 10, &result, nullptr), 1);
    EXPECT_EQ(result, 0);
}
