// The import commands in a host session: Gerber and drill files of the example board become
// layers of the CAM document that the saved document file names.
#include "fixtures/CommandSession.h"

#include <string>

namespace {

class FileSession : public CommandSession {};

TEST_F(FileSession, ImportedFilesBecomeLayersOfTheSavedDocument) {
    const std::string board = PROJECT_SOURCE_ROOT "/examples/board";
    const std::string trace =
        RunScript("PLOTWISE:FileImport|GerberImportDirectory=" + board +
                  "|GerberFiles2Import=bottom.gbr,outline.gbr|GerberType=RS-274-X\n" +
                  "PLOTWISE:DrillFileImport|DrillImportDirectory=" + board +
                  "|DrillFiles2Import=drill.drl|IntegerPartDigits=2|DecimalPartDigits=4\n" +
                  "save PLOTWISE " + Path("board.cam") + "\n");
    ASSERT_FALSE(trace.empty()) << ReadText(Path("vyro.out"));
    EXPECT_TRUE(Traced(trace, "My_ID_FILE_IMPORT",
                       "\"" + board + "\\\", \"bottom.gbr,outline.gbr\", 1, 0, 0, 0, 0, 0, \"\", " +
                           "\"Auto-Detect Apertures\", 0, 0, 0, 0"))
        << trace;
    EXPECT_TRUE(Traced(trace, "My_ID_DRILL_IMPORT", "\"" + board + "\\\", \"drill.drl\", 2, 4, 0, 0, 0, 0"));
    const std::string saved = ReadText(Path("board.cam"));
    for (const char* file : {"top.gbr", "bottom.gbr", "outline.gbr", "drill.drl"})
        EXPECT_NE(saved.find("\t" + std::string(file) + "\t"), std::string::npos) << file;
}

} // namespace
