#pragma once
// The stand-in editor's test control, reached through its extra export Boardmill_TestControl
// (no arguments, answers the object). Tests seed boards and objects, read the call log, make
// single entries unavailable and save or load boards in the editor's file format.
#include "platform/boardmill/BoardDatabase.h"
#include "platform/camvyro/CallLog.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace boardmill {

class ITestControl {
public:
    // Forgets all boards, objects, iterators, log entries and unavailable entries.
    virtual void Reset() = 0;

    virtual std::vector<camvyro::TLogCall> Calls() const = 0;
    virtual void ClearLog() = 0;

    // The editor's entries by name, without those made unavailable: what a module of the
    // editor exports, for a test to register in the platform's module table.
    virtual std::map<std::string, void*> Exports() const = 0;
    virtual void SetUnavailable(std::string_view entry, bool unavailable) = 0;

    // A new board for the file name with the editor's default layers; answers its handle.
    virtual int32_t CreateBoard(std::string_view fileName) = 0;
    virtual TBoard* Board(int32_t handle) = 0;
    virtual std::vector<int32_t> Boards() const = 0;
    // A new object, put on the board unless that is 0; answers its handle.
    virtual int32_t CreateObject(uint8_t kind, int32_t board) = 0;
    virtual TBoardObject* Object(int32_t handle) = 0;

    // The board in the editor's file format (BoardFile.h), and back.
    virtual std::string SaveBoard(int32_t board) = 0;
    virtual bool LoadBoard(int32_t board, std::string_view text) = 0;

protected:
    ~ITestControl() = default;
};

using TestControlFunction = ITestControl* (*)();

} // namespace boardmill
