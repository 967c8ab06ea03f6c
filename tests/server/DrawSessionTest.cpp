// A draw command in a host session: the layer it adds is in the saved document.
#include "fixtures/CommandSession.h"

#include <string>

namespace {

class DrawSession : public CommandSession {};

TEST_F(DrawSession, AnAddedLayerIsSavedWithTheDocument) {
    const std::string trace =
        RunScript("PLOTWISE:DrawAddLayer|NewLayerName=fab_notes\nsave PLOTWISE " + Path("board.cam") + "\n");
    ASSERT_FALSE(trace.empty()) << ReadText(Path("vyro.out"));
    EXPECT_TRUE(Traced(trace, "My_ID_DRAW_ADDLAYER", "\"fab_notes\""));
    const std::string saved = ReadText(Path("board.cam"));
    EXPECT_NE(saved.find("LAYER\t2\tfab_notes\t"), std::string::npos) << saved;
}

} // namespace
