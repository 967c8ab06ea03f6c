#pragma once
// What the editor's entries do, by area. An export runs the member of the same name when one
// exists; an entry without one answers 0 (or nothing) and changes nothing.
#include "platform/boardmill/BoardBehaviour.h"
#include "platform/boardmill/ObjectBehaviour.h"
#include "platform/boardmill/RuleBehaviour.h"

namespace boardmill {

struct TBehaviour : TBoardBehaviour, TObjectBehaviour, TRuleBehaviour {};

} // namespace boardmill
