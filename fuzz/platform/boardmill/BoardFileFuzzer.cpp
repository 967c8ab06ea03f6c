// Any bytes as a saved board: a text the editor accepts saves back to a text that loads to the
// same board.
#include "platform/boardmill/BoardFile.h"
#include "platform/boardmill/Editor.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    boardmill::TEditor& editor = boardmill::TEditor::Instance();
    const auto board = editor.CreateBoard("fuzz.BoardDoc");
    boardmill::TBoard& b = *editor.Board(board);
    if (boardmill::ReadBoardFileText(std::string_view(reinterpret_cast<const char*>(data), size), b)) {
        const std::string written = boardmill::BoardFileText(b);
        if (!boardmill::ReadBoardFileText(written, b) || boardmill::BoardFileText(b) != written) {
            std::fprintf(stderr, "rule broken: a saved board loads back the same\n");
            std::abort();
        }
    }
    editor.DestroyBoard(board);
    return 0;
}
