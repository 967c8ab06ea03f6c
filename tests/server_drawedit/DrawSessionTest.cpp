// A draw command in a host session: the layer it adds is in the saved document.
#include "server_files/HostSession.h"

#include <filesystem>
#include <string>

namespace {

TEST(DrawSession, AnAddedLayerIsSavedWithTheDocument) {
    const std::string board = (std::filesystem::path(PROJECT_SOURCE_ROOT) / "examples" / "board").string();
    THostSession session("draw-session");
    ASSERT_EQ(session.Run("open PLOTWISE " + board + "/top.gbr\n" +
                          "PLOTWISE:DrawAddLayer|NewLayerName=fab_notes\n" +
                          "save PLOTWISE board.cam\nclose PLOTWISE\n"),
              0);
    EXPECT_NE(session.Trace().find("My_ID_DRAW_ADDLAYER("), std::string::npos);
    EXPECT_NE(session.Read("board.cam").find("LAYER\t2\tfab_notes\t"), std::string::npos)
        << session.Read("board.cam");
}

} // namespace
