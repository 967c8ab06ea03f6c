/*
 * Keeps boards, objects and iterators in three maps keyed by handles from one counter. An object
 * and its board point at each other by handle: the object's Board and the board's Objects list,
 * which the add, remove and destroy calls change together. Lookups give null for an unknown
 * handle, and the other methods build on that instead of checking handles themselves. Pointers
 * from lookups hold until that entry is destroyed or Reset is called.
 */
#include "platform/boardmill/Editor.h"

#include "platform/boardmill/PcbRecords.h"
#include "platform/win/AsciiCase.h"

#include <algorithm>

namespace boardmill {
namespace {

// Layers count from 1 and index kPcbLayerNames directly, so its entry 0 is not used here.
void SetDefaultLayers(TFields& fields) {
    for (int32_t layer = 1; layer <= kPcbLayerCount; ++layer) {
        fields.Set(LayerField(layer, "Name"), std::string(kPcbLayerNames[size_t(layer)]));
        fields.Set(LayerField(layer, "CopperThickness"), int64_t{14000});
        fields.Set(LayerField(layer, "DielectricMaterial"), std::string("FR-4"));
        fields.Set(LayerField(layer, "DielectricType"), int64_t{1});
        fields.Set(LayerField(layer, "DielectricConstant"), 4.8);
        fields.Set(LayerField(layer, "DielectricHeight"), int64_t{126000});
        if (IsPcbPlaneLayer(layer)) fields.Set(LayerField(layer, "PlaneNetName"), std::string("(No Net)"));
    }
    // Just layers 1 and 32 are linked, which makes the two-layer stack; the layers between have
    // values but no links.
    fields.Set(LayerField(1, "Next"), int64_t{32});
    fields.Set(LayerField(32, "Previous"), int64_t{1});
}

} // namespace

TEditor& TEditor::Instance() {
    static TEditor editor;
    return editor;
}

// LastHandle_ is left alone on purpose of the handle rule: a handle from before the reset must not
// match something made after it.
void TEditor::Reset() {
    Boards_.clear();
    Objects_.clear();
    Iterators_.clear();
    Log.Calls.clear();
    Log.Enabled = true;
    Unavailable.clear();
}

// Counts up before returning, so the first handle is 1 and 0 stays free to mean none.
int32_t TEditor::NextHandle() {
    return ++LastHandle_;
}

std::string LayerField(int32_t layer, std::string_view name) {
    return "Layer" + std::to_string(layer) + "." + std::string(name);
}

std::string IndexedField(std::string_view name, int32_t index) {
    return std::string(name) + std::to_string(index);
}

// A name already in use still gets a second board; BoardByFileName then finds the older one.
int32_t TEditor::CreateBoard(std::string_view fileName) {
    const int32_t handle = NextHandle();
    TBoard& board = Boards_[handle];
    board.Handle = handle;
    board.FileName = std::string(fileName);
    SetDefaultLayers(board.Fields);
    return handle;
}

void TEditor::DestroyBoard(int32_t handle) {
    auto it = Boards_.find(handle);
    if (it == Boards_.end()) return;
    // Erased straight from the map, since DestroyObject would change the list being walked.
    for (int32_t object : it->second.Objects) Objects_.erase(object);
    Boards_.erase(it);
}

TBoard* TEditor::Board(int32_t handle) {
    auto it = Boards_.find(handle);
    return it == Boards_.end() ? nullptr : &it->second;
}

std::vector<int32_t> TEditor::BoardHandles() const {
    std::vector<int32_t> handles;
    for (const auto& entry : Boards_) handles.push_back(entry.first);
    return handles;
}

TBoard* TEditor::BoardByFileName(std::string_view fileName) {
    for (auto& [handle, board] : Boards_)
        if (win::EqualsNoCase(board.FileName, fileName)) return &board;
    return nullptr;
}

// The object starts on no board (Board is 0) until AddToBoard.
int32_t TEditor::CreateObject(uint8_t kind) {
    const int32_t handle = NextHandle();
    Objects_[handle] = TBoardObject{handle, kind, 0, {}};
    return handle;
}

TBoardObject* TEditor::Object(int32_t handle) {
    auto it = Objects_.find(handle);
    return it == Objects_.end() ? nullptr : &it->second;
}

void TEditor::DestroyObject(int32_t handle) {
    TBoardObject* object = Object(handle);
    if (!object) return;
    // Taken off the list first, so the board keeps no dead handle.
    if (TBoard* board = Board(object->Board)) std::erase(board->Objects, handle);
    Objects_.erase(handle);
}

bool TEditor::AddToBoard(int32_t boardHandle, int32_t objectHandle) {
    TBoard* board = Board(boardHandle);
    TBoardObject* object = Object(objectHandle);
    if (!board || !object) return false;
    // Without this an object added twice would stand in the list twice.
    if (object->Board == boardHandle) return true;
    // An object is on one board at most; a move puts it last in the new board's order.
    if (TBoard* previous = Board(object->Board)) std::erase(previous->Objects, objectHandle);
    object->Board = boardHandle;
    board->Objects.push_back(objectHandle);
    return true;
}

// The object itself lives on with its fields and can be added again.
bool TEditor::RemoveFromBoard(int32_t boardHandle, int32_t objectHandle) {
    TBoard* board = Board(boardHandle);
    TBoardObject* object = Object(objectHandle);
    if (!board || !object || object->Board != boardHandle) return false;
    std::erase(board->Objects, objectHandle);
    object->Board = 0;
    return true;
}

// The matches are collected now, so objects added later are not visited, and one destroyed
// meanwhile leaves a handle that finds nothing. Masking with 0x7F makes kind 0x84 match objects of
// kind 4. An empty result still gets a handle; 0 means the board is unknown.
int32_t TEditor::CreateIterator(int32_t boardHandle, uint8_t kind, uint8_t layer) {
    TBoard* board = Board(boardHandle);
    if (!board) return 0;
    const int32_t handle = NextHandle();
    TIterator& iterator = Iterators_[handle];
    for (int32_t objectHandle : board->Objects) {
        const TBoardObject* object = Object(objectHandle);
        if (object && (object->Kind & 0x7F) == (kind & 0x7F) &&
            (layer == 0 || object->Fields.Integer("Layer") == layer))
            iterator.Handles.push_back(objectHandle);
    }
    return handle;
}

TIterator* TEditor::Iterator(int32_t handle) {
    auto it = Iterators_.find(handle);
    return it == Iterators_.end() ? nullptr : &it->second;
}

void TEditor::DestroyIterator(int32_t handle) {
    Iterators_.erase(handle);
}

} // namespace boardmill
