/*
 * Keeps the installed hooks of both kinds in one list, newest first, and runs them one at a time.
 * CallHookChain starts at the head and calls a single procedure; the next of that kind runs only
 * if the hook calls CallNextHookEx with its own handle. That handle is looked up anew on each such
 * call, so hooks can be added or removed while a chain runs.
 */
#include "platform/win/Hooks.h"

#include "platform/win/detail/HookChains.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace win {
namespace {

struct THook {
    HHOOK Handle;
    int32_t Kind;
    std::shared_ptr<const HookProcedure> Procedure;
};

struct THooks {
    std::vector<THook> Chain; // newest first
    HHOOK Last = 0;
};

THooks& Hooks() {
    static THooks* hooks = new THooks; // never freed: unhooking at exit stays safe
    return *hooks;
}

// The first live hook of the kind at or after position `from`.
LRESULT CallFrom(size_t from, int32_t kind, int32_t code, WPARAM wParam, LPARAM lParam) {
    const std::vector<THook>& chain = Hooks().Chain;
    for (size_t i = from; i < chain.size(); ++i) {
        if (chain[i].Kind != kind) continue;
        // The procedure may unhook itself or install another hook, which destroys or moves entries
        // of Chain; this copy keeps the callable from being freed while it runs.
        std::shared_ptr<const HookProcedure> procedure = chain[i].Procedure; // alive for the call
        return (*procedure)(code, wParam, lParam);
    }
    return 0;
}

} // namespace

HHOOK SetWindowsHookEx(int32_t idHook, HookProcedure procedure) {
    if ((idHook != WH_CALLWNDPROC && idHook != WH_MOUSE) || !procedure) return 0;
    THooks& hooks = Hooks();
    // Counting up before use makes the first handle 1, which leaves 0 to mean failure.
    HHOOK handle = ++hooks.Last;
    hooks.Chain.insert(hooks.Chain.begin(),
                       THook{handle, idHook, std::make_shared<const HookProcedure>(std::move(procedure))});
    return handle;
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
    std::vector<THook>& chain = Hooks().Chain;
    auto it = std::find_if(chain.begin(), chain.end(), [hook](const THook& h) { return h.Handle == hook; });
    if (it == chain.end()) return False;
    chain.erase(it);
    return True;
}

LRESULT CallNextHookEx(HHOOK current, int32_t code, WPARAM wParam, LPARAM lParam) {
    const std::vector<THook>& chain = Hooks().Chain;
    auto it =
        std::find_if(chain.begin(), chain.end(), [current](const THook& h) { return h.Handle == current; });
    if (it == chain.end()) return 0;
    return CallFrom(size_t(it - chain.begin()) + 1, it->Kind, code, wParam, lParam);
}

namespace detail {

LRESULT CallHookChain(int32_t idHook, int32_t code, WPARAM wParam, LPARAM lParam) {
    return CallFrom(0, idHook, code, wParam, lParam);
}

} // namespace detail
} // namespace win
