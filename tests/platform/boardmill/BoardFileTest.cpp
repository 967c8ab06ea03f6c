// The editor's board file: what is saved loads back to the same board, and saves the same.
#include "fixtures/BoardmillStandIn.h"
#include "platform/boardmill/BoardDatabase.h"

using boardmill::TFieldValue;

namespace {

// Fills a board with objects and field values, writes it to text, reads that text into a second
// board and writes it again, so equal text stands for equal content. References between objects
// are checked against the copy's own object list, since a handle is only a number given out by the
// running editor. The refusal test feeds malformed texts to one board and compares its saved text
// before and after each.
class BoardFileTest : public BoardmillTest {};

TEST_F(BoardFileTest, SaveLoadSaveGivesTheSameFile) {
    const int32_t board = Control().CreateBoard("C:\\Work\\board.BoardDoc");
    const int32_t net = Control().CreateObject(8, board);
    // The backslash, the control byte and the line break could not stand as they are in a format
    // of one field per line, so this name comes back whole only if it is escaped and unescaped
    // alike.
    Control().Object(net)->Fields.Set("Name", std::string("GND \\ \"1\"\x01\n"));
    const int32_t pad = Control().CreateObject(2, board);
    auto& padFields = Control().Object(pad)->Fields;
    padFields.Set("Net", int64_t{net});
    // As a double this sum is 0.30000000000000004, not 0.3, so the exact comparison below fails if
    // the file keeps too few digits.
    padFields.Set("Rotation", 0.1 + 0.2);
    padFields.Set("SizeX", int64_t{-2147483648LL});
    host::PcbApi_CreateBoardOutline(board);
    const int32_t loose = Control().CreateObject(4, 0);
    padFields.Set("Second", int64_t{loose}); // a handle not on the board is saved as none

    const std::string saved = Control().SaveBoard(board);
    const int32_t copy = Control().CreateBoard("copy.BoardDoc");
    ASSERT_TRUE(Control().LoadBoard(copy, saved));
    EXPECT_EQ(Control().SaveBoard(copy), saved);

    const auto& objects = Control().Board(copy)->Objects;
    // Net, pad and outline, in the order they were made; the loose object was created on board 0
    // and is not among them.
    ASSERT_EQ(objects.size(), 3u);
    const auto& loadedPad = Control().Object(objects[1])->Fields;
    EXPECT_EQ(loadedPad.Integer("Net"), objects[0]);
    EXPECT_EQ(loadedPad.Integer("Second"), 0);
    EXPECT_EQ(loadedPad.Real("Rotation"), 0.1 + 0.2);
    EXPECT_EQ(Control().Object(objects[0])->Fields.Text("Name"), "GND \\ \"1\"\x01\n");
    EXPECT_EQ(Control().Board(copy)->Fields.Integer("Outline"), objects[2]);
}

TEST_F(BoardFileTest, RefusesWhatIsNotABoardFileAndKeepsTheBoard) {
    const int32_t board = Control().CreateBoard("board.BoardDoc");
    Control().CreateObject(4, board);
    const std::string before = Control().SaveBoard(board);
    // From the third text on the heading is right and one later thing is wrong: an object before
    // the board line, the type letter q, a letter after an integer, the escape \y, kind 300, which
    // does not fit a byte, and a line without an equals sign.
    const char* texts[] = {
        "",
        "BOARDMILL BOARD 2\nboard\n",
        "BOARDMILL BOARD 1\nobject 4\n",
        "BOARDMILL BOARD 1\nboard\nX=q:1\n",
        "BOARDMILL BOARD 1\nboard\nX=i:1x\n",
        "BOARDMILL BOARD 1\nboard\nX=s:\\y\n",
        "BOARDMILL BOARD 1\nboard\nobject 300\n",
        "BOARDMILL BOARD 1\nboard\nno value\n",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Control().LoadBoard(board, text));
        EXPECT_EQ(Control().SaveBoard(board), before);
    }
}

} // namespace
