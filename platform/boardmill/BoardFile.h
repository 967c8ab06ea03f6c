#pragma once
// The stand-in editor's own file format for a saved board: text, one value a line, "\n" ends.
//
//   BOARDMILL BOARD 1
//   board
//   Layer1.Name=s:TopLayer
//   Outline=h:1
//   object 21
//   SegmentCount=i:4
//   ...
//
// The first line names the format. "board" starts the board's fields, each "object KIND" the
// fields of the next object on the board, in board order. A field line is name "=" a type
// letter ":" the value: "i" an integer, "r" a real in the shortest form that reads back to the
// same value, "s" a text in which "\" is written "\\" and every byte below 32 as "\xHH", "h" a
// handle written as the place (from 1) of the object on the board, 0 for none. Fields stand
// in name order, so saving what was loaded gives the same file again.
#include "platform/boardmill/BoardDatabase.h"

#include <string>
#include <string_view>

namespace boardmill {

// The board as the file's text; handles not on the board are written as 0.
std::string BoardFileText(const TBoard& board);
// Replaces the board's fields and objects with those of the text (its old objects are
// destroyed); false, with the board left unchanged, when the text is not such a file.
bool ReadBoardFileText(std::string_view text, TBoard& board);

bool SaveBoardFile(const TBoard& board, const std::string& path);
bool LoadBoardFile(const std::string& path, TBoard& board);

} // namespace boardmill
