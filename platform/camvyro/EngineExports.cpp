// The engine's exports, one per row of EngineEntries.def: each logs its call with its typed
// arguments, runs its behaviour and then any scripted reaction.
#include "platform/camvyro/EngineExports.h"
#include "platform/camvyro/Behaviour.h"
#include "platform/camvyro/UnservedFileCommands.h"
#include "platform/win/Export.h"

namespace camvyro {
namespace {
// One behaviour object serves all the exports, so state that one call leaves in it is there for
// the next. It is built on the first call rather than at load time.
TBehaviour& Behaviour() {
    static TBehaviour behaviour;
    return behaviour;
}
} // namespace
} // namespace camvyro

// Calls the behaviour's member of that name when it has one; a file command without one says
// that nothing was written or read.
#define ENGINE_RUN(name, result, args)                                                                       \
    [&](auto& b) -> result {                                                                                 \
        if constexpr (requires { b.name args; }) {                                                           \
            return static_cast<result>(b.name args);                                                         \
        } else {                                                                                             \
            if constexpr (constexpr int row = camvyro::UnservedFileCommandRow(#name); row >= 0)              \
                camvyro::ReportUnservedFileCommand(camvyro::kUnservedFileCommands[row]);                     \
            return result{};                                                                                 \
        }                                                                                                    \
    }(camvyro::Behaviour())

// The args column carries its own parentheses, so the same text completes both the logger call,
// Record("name")(...), and the behaviour call. Logging comes first, so an entry is on record
// before its behaviour runs. The answer is held in a local because the reaction must run after the
// behaviour but before the return. An entry without a behaviour member answers result{}, which is
// 0 or null for numbers and pointers, and still reacts.
#define ENGINE_ENTRY(name, result, unbound, params, args, dll, cam)                                          \
    MODULE_EXPORT result name params {                                                                       \
        camvyro::TEngine& engine = camvyro::TEngine::Instance();                                             \
        if (engine.Log.Enabled) engine.Record(#name) args;                                                   \
        const result answer = ENGINE_RUN(name, result, args);                                                \
        engine.React(#name);                                                                                 \
        return answer;                                                                                       \
    }
// Void entries take the same steps in the same order. The cast to void in ENGINE_RUN drops
// whatever the behaviour member returns, so such a member may have a result of its own.
#define ENGINE_VOID(name, params, args, dll, cam)                                                            \
    MODULE_EXPORT void name params {                                                                         \
        camvyro::TEngine& engine = camvyro::TEngine::Instance();                                             \
        if (engine.Log.Enabled) engine.Record(#name) args;                                                   \
        ENGINE_RUN(name, void, args);                                                                        \
        engine.React(#name);                                                                                 \
    }
#include "platform/camvyro/EngineEntries.def"
#undef ENGINE_ENTRY
#undef ENGINE_VOID

namespace camvyro {

// Expands the same rows a second time, now as name and address pairs, so the map follows the table
// without a list of its own. The addresses are those of the exports above, and a call through the
// map is therefore logged and reacted to as well. Each call builds a new map.
std::map<std::string, void*> EngineExports() {
    return {
#define ENGINE_ENTRY(name, result, unbound, params, args, dll, cam) {#name, reinterpret_cast<void*>(&::name)},
#define ENGINE_VOID(name, params, args, dll, cam) {#name, reinterpret_cast<void*>(&::name)},
#include "platform/camvyro/EngineEntries.def"
#undef ENGINE_ENTRY
#undef ENGINE_VOID
    };
}

} // namespace camvyro
