// The editor's exports, one per row of PcbEntries.def: each logs its call with its typed
// arguments and runs its behaviour.
#include "platform/boardmill/EditorExports.h"
#include "platform/boardmill/Behaviour.h"
#include "platform/boardmill/PcbEntries.h"
#include "platform/win/Export.h"

// Calls the behaviour's member of that name when it has one.
#define PCB_RUN(name, result, args)                                                                          \
    [&](auto& b) -> result {                                                                                 \
        if constexpr (requires { b.name args; })                                                             \
            return static_cast<result>(b.name args);                                                         \
        else                                                                                                 \
            return result{};                                                                                 \
    }(behaviour)

// Defines one exported function for each row that returns a value. The args of a row are a
// parenthesised list, so placing them after the lambda calls it at once with copies of the
// arguments; this logs the call before the behaviour runs. An entry for which TBehaviour has no
// fitting member still logs and returns result{}, which is 0 for an int32_t. The behaviour object
// is new for each call, so anything to be remembered has to live in the editor.
#define PCB_ENTRY(name, result, unbound, params, args, binding)                                              \
    MODULE_EXPORT result name params {                                                                       \
        boardmill::TBehaviour behaviour;                                                                     \
        [](auto... values) { boardmill::Editor().Log.Record(#name, values...); } args;                       \
        return PCB_RUN(name, result, args);                                                                  \
    }
// The same for rows without a result; the log line again comes before the behaviour.
#define PCB_VOID(name, params, args, binding)                                                                \
    MODULE_EXPORT void name params {                                                                         \
        boardmill::TBehaviour behaviour;                                                                     \
        [](auto... values) { boardmill::Editor().Log.Record(#name, values...); } args;                       \
        PCB_RUN(name, void, args);                                                                           \
    }
#include "platform/boardmill/PcbEntries.def"
#undef PCB_ENTRY
#undef PCB_VOID

namespace boardmill {

// Expands the same rows a second time, now as pairs of name and address, so a row added to the
// list gets both its export and its place in this map. The leading :: picks the exported function
// at global scope.
std::map<std::string, void*> EditorExports() {
    return {
#define PCB_ENTRY(name, result, unbound, params, args, binding) {#name, reinterpret_cast<void*>(&::name)},
#define PCB_VOID(name, params, args, binding) {#name, reinterpret_cast<void*>(&::name)},
#include "platform/boardmill/PcbEntries.def"
#undef PCB_ENTRY
#undef PCB_VOID
    };
}

} // namespace boardmill
