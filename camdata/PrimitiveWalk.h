#pragma once
// A walk over one of the engine's primitive lists, as its cursor hands them out: each step the
// engine writes a text "primitive|count", the count staying above 0 while more follow.
#include <cstdint>
#include <functional>

namespace dialogs {

class TPrimitiveWalk {
public:
    // Starts the walk over list List (at Index, for the lists that have one).
    TPrimitiveWalk(int32_t Document, int32_t List, int32_t Index = 0);
    // True when the list held nothing as the walk started.
    bool Empty() const { return empty; }
    // The next primitive; 0 at the end of the list, and where a cursor text does not read.
    int32_t Next();
    // True once a cursor text did not read.
    bool Broken() const { return broken; }

private:
    int32_t document, list, index;
    bool empty, more, broken = false;
};

// Hands Visit every primitive of the list in turn, until it answers false; false when a cursor
// text did not read.
bool ForEachListPrimitive(int32_t Document, int32_t List, int32_t Index,
                          const std::function<bool(int32_t Primitive)>& Visit);

} // namespace dialogs
