#pragma once
// The stand-in editor's one instance: its boards and objects, the iterators, the call log and
// the entries a test made unavailable.
//
// Handles of boards, objects and iterators come from one counter: they start at 1 and are
// never reused, so a stale handle finds nothing. A new board has the editor's default layers:
// the names of kPcbLayerNames, copper 14000, dielectric "FR-4" of type 1, constant 4.8 and
// height 126000, planes on "(No Net)", and a stack of TopLayer above BottomLayer.
#include "platform/boardmill/BoardDatabase.h"
#include "platform/camvyro/CallLog.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace boardmill {

struct TIterator {
    std::vector<int32_t> Handles;
    size_t Next = 0;
};

class TEditor {
public:
    static TEditor& Instance();

    void Reset();

    // A new board for the file name, with the default layers.
    int32_t CreateBoard(std::string_view fileName);
    void DestroyBoard(int32_t handle);
    TBoard* Board(int32_t handle);
    bool AnyBoard() const { return !Boards_.empty(); }
    // Every board, in the order they were made.
    std::vector<int32_t> BoardHandles() const;
    // The first board of that file name, compared without regard to case; nullptr when none.
    TBoard* BoardByFileName(std::string_view fileName);

    int32_t CreateObject(uint8_t kind);
    TBoardObject* Object(int32_t handle);
    // Takes the object off its board and forgets it.
    void DestroyObject(int32_t handle);
    // False when either is unknown; true, without change, when the object is there already.
    bool AddToBoard(int32_t board, int32_t object);
    bool RemoveFromBoard(int32_t board, int32_t object);

    // The board's objects of the kind (high bit ignored) on the layer (0: on any layer).
    int32_t CreateIterator(int32_t board, uint8_t kind, uint8_t layer);
    TIterator* Iterator(int32_t handle);
    void DestroyIterator(int32_t handle);

    camvyro::TCallLog Log;
    std::set<std::string> Unavailable;

private:
    int32_t NextHandle();

    int32_t LastHandle_ = 0;
    std::map<int32_t, TBoard> Boards_;
    std::map<int32_t, TBoardObject> Objects_;
    std::map<int32_t, TIterator> Iterators_;
};

// Field names of a layer's values and of numbered entries: "Layer5.Name", "Vertex3".
std::string LayerField(int32_t layer, std::string_view name);
std::string IndexedField(std::string_view name, int32_t index);

} // namespace boardmill
