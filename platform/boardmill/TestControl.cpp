/*
 * Forwards a test's requests to the one editor that TEditor::Instance() answers and hands the
 * forwarding object out through an exported function. The object has no fields, so boards,
 * objects, log and unavailable names live in the editor, and what one caller seeds the next one
 * sees until Reset.
 */
#include "platform/boardmill/TestControl.h"

#include "platform/boardmill/BoardFile.h"
#include "platform/boardmill/Editor.h"
#include "platform/boardmill/EditorExports.h"
#include "platform/win/Export.h"

namespace boardmill {
namespace {

class TTestControl final : public ITestControl {
public:
    void Reset() override { Editor().Reset(); }
    std::vector<camvyro::TLogCall> Calls() const override { return Editor().Log.Calls; }
    void ClearLog() override { Editor().Log.Calls.clear(); }

    std::map<std::string, void*> Exports() const override {
        std::map<std::string, void*> exports = EditorExports();
        // Names are struck from a fresh copy of the table, so an entry made available again is
        // back in the next answer, while a map fetched earlier stays as it was.
        for (const std::string& name : Editor().Unavailable) exports.erase(name);
        return exports;
    }
    void SetUnavailable(std::string_view entry, bool unavailable) override {
        if (unavailable)
            Editor().Unavailable.emplace(entry);
        else
            Editor().Unavailable.erase(std::string(entry));
    }

    int32_t CreateBoard(std::string_view fileName) override { return Editor().CreateBoard(fileName); }
    TBoard* Board(int32_t handle) override { return Editor().Board(handle); }
    std::vector<int32_t> Boards() const override { return Editor().BoardHandles(); }
    int32_t CreateObject(uint8_t kind, int32_t board) override {
        const int32_t handle = Editor().CreateObject(kind);
        if (board != 0) Editor().AddToBoard(board, handle);
        return handle;
    }
    TBoardObject* Object(int32_t handle) override { return Editor().Object(handle); }

    std::string SaveBoard(int32_t board) override {
        const TBoard* found = Editor().Board(board);
        // When no board is found the answer is an empty text.
        return found ? BoardFileText(*found) : std::string();
    }
    bool LoadBoard(int32_t board, std::string_view text) override {
        TBoard* found = Editor().Board(board);
        return found && ReadBoardFileText(text, *found);
    }

private:
    static TEditor& Editor() { return TEditor::Instance(); }
};

} // namespace
} // namespace boardmill

MODULE_EXPORT boardmill::ITestControl* Boardmill_TestControl() {
    // Built on the first call and the same object on later ones; callers must not delete it.
    static boardmill::TTestControl control;
    return &control;
}
