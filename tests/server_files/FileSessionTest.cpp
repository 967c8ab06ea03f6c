// The import commands in a host session: Gerber and drill files of the example board become
// layers of the CAM document that the saved document file names.
#include "HostSession.h"

#include <filesystem>
#include <string>

namespace {

TEST(FileSession, ImportedFilesBecomeLayersOfTheSavedDocument) {
    const std::string board = (std::filesystem::path(PROJECT_SOURCE_ROOT) / "examples" / "board").string();
    THostSession session("file-session");
    ASSERT_EQ(session.Run("open PLOTWISE " + board + "/top.gbr\n" +
                          "PLOTWISE:FileImport|GerberImportDirectory=" + board +
                          "|GerberFiles2Import=bottom.gbr,outline.gbr|GerberType=RS-274-X\n" +
                          "PLOTWISE:DrillFileImport|DrillImportDirectory=" + board +
                          "|DrillFiles2Import=drill.drl|IntegerPartDigits=2|DecimalPartDigits=4\n" +
                          "save PLOTWISE board.cam\nclose PLOTWISE\n"),
              0);

    const std::string trace = session.Trace();
    EXPECT_NE(trace.find("\"" + board + "\\\", \"bottom.gbr,outline.gbr\", 1, 0,"), std::string::npos)
        << trace;
    EXPECT_NE(trace.find("\"" + board + "\\\", \"drill.drl\", 2, 4,"), std::string::npos) << trace;
    const std::string saved = session.Read("board.cam");
    for (const char* file : {"top.gbr", "bottom.gbr", "outline.gbr", "drill.drl"})
        EXPECT_NE(saved.find("\t" + std::string(file) + "\t"), std::string::npos) << file;
}

} // namespace
