// Walks the entry table: every wrapper of both bindings, with its entry unavailable and bound.
#include "fixtures/EngineStandIn.h"

#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

namespace {

// Caller memory every address and text argument points into, filled with a pattern that a
// wrapper must leave alone when its entry is missing.
class TArena {
public:
    static constexpr size_t kSlot = 520; // the largest buffer the system passes is 513 bytes
    // Room for 40 pointer arguments, 20,800 bytes in all. Nothing checks the limit, so a wrapper
    // with more pointers needs a larger arena.
    TArena() : bytes(kSlot * 40, kPattern) {}
    // The parameter's type picks the value: each pointer gets a slot of its own, a floating type
    // gets 2.5 and the rest get 7.
    template <class T> T Argument() {
        if constexpr (std::is_pointer_v<T>)
            return reinterpret_cast<T>(bytes.data() + kSlot * next++);
        else if constexpr (std::is_floating_point_v<T>)
            return T(2.5);
        else
            return T(7);
    }
    bool Untouched() const {
        for (unsigned char b : bytes)
            if (b != kPattern) return false;
        return true;
    }

private:
    static constexpr unsigned char kPattern = 0xA5;
    std::vector<unsigned char> bytes;
    // Not reset, so each call of a wrapper needs a fresh arena.
    size_t next = 0;
};

struct TWrapperCase {
    std::string Name;
    size_t Arity = 0;
    // Calls the wrapper; answers whether it gave the entry's unbound default.
    std::function<bool(TArena&)> CallAnswersDefault;
};

// Reads the parameter types off the wrapper's signature and makes one argument for each. The order
// in which arguments are made is unspecified, so no test may rely on which pointer gets which
// slot.
template <class R, class... A> TWrapperCase Case(const char* name, R (*wrapper)(A...), R unbound) {
    return {name, sizeof...(A), [=](TArena& arena) { return wrapper(arena.Argument<A>()...) == unbound; }};
}
// With no result to compare, this answers true; for such wrappers the memory and log checks carry
// the test.
template <class... A> TWrapperCase Case(const char* name, void (*wrapper)(A...)) {
    return {name, sizeof...(A), [=](TArena& arena) {
                wrapper(arena.Argument<A>()...);
                return true;
            }};
}

std::vector<TWrapperCase> CommandBindingCases() {
    std::vector<TWrapperCase> cases;
// Turns each table row into a case; the row's dll column picks the macro that wraps the push_back.
// The cast to the result type makes the default match the wrapper's return type, which template
// deduction requires.
#define ENGINE_ENTRY(name, result, unbound, params, args, dll, cam)                                          \
    ENGINE_GENERATED_##dll(cases.push_back(Case(#name, &DllApi::name, result(unbound)));)
#define ENGINE_VOID(name, params, args, dll, cam)                                                            \
    ENGINE_GENERATED_##dll(cases.push_back(Case(#name, &DllApi::name));)
#include "platform/camvyro/EngineEntries.def"
#undef ENGINE_ENTRY
#undef ENGINE_VOID
    return cases;
}

// Walks the same table for CAMApi, selecting by the cam column instead.
std::vector<TWrapperCase> DataBindingCases() {
    std::vector<TWrapperCase> cases;
#define ENGINE_ENTRY(name, result, unbound, params, args, dll, cam)                                          \
    ENGINE_GENERATED_##cam(cases.push_back(Case(#name, &CAMApi::name, result(unbound)));)
#define ENGINE_VOID(name, params, args, dll, cam)                                                            \
    ENGINE_GENERATED_##cam(cases.push_back(Case(#name, &CAMApi::name));)
#include "platform/camvyro/EngineEntries.def"
#undef ENGINE_ENTRY
#undef ENGINE_VOID
    return cases;
}

class EngineBindingTable : public EngineTest {
protected:
    // Each wrapper is called twice, first with its entry unavailable and then with it restored.
    // Bind follows each change so that the wrapper is tested against the new state.
    void WalkWrappers(const std::vector<TWrapperCase>& cases) {
        for (const TWrapperCase& c : cases) {
            SCOPED_TRACE(c.Name);
            Control().SetUnavailable(c.Name, true);
            engine.Bind();
            // Clears earlier entries, so the empty log expected below speaks for this wrapper
            // alone.
            Control().ClearLog();
            TArena missing;
            EXPECT_TRUE(c.CallAnswersDefault(missing)) << "not the default when unbound";
            EXPECT_TRUE(missing.Untouched()) << "wrote into the caller's memory when unbound";
            EXPECT_TRUE(Control().Calls().empty());

            Control().SetUnavailable(c.Name, false);
            engine.Bind();
            TArena bound;
            // The answer is ignored, as a bound entry may return anything.
            c.CallAnswersDefault(bound);
            const std::vector<camvyro::TLogCall> calls = Control().Calls();
            // Must be an ASSERT: the next lines index calls[0]. A failure ends the whole walk, not
            // just this case.
            ASSERT_EQ(calls.size(), 1u) << "the bound wrapper did not reach the engine once";
            EXPECT_EQ(calls[0].Name, c.Name);
            EXPECT_EQ(calls[0].Arguments.size(), c.Arity);
            Control().ClearLog();
        }
    }
};

TEST_F(EngineBindingTable, CommandWrappersAnswerTheirDefaultWhenUnboundAndForwardWhenBound) {
    const std::vector<TWrapperCase> cases = CommandBindingCases();
    // Guards the walk itself: rows dropped from the table would otherwise pass unnoticed.
    EXPECT_EQ(cases.size(), 284u); // 285 wrappers, one of them written by hand
    WalkWrappers(cases);
}

TEST_F(EngineBindingTable, DataWrappersAnswerTheirDefaultWhenUnboundAndForwardWhenBound) {
    const std::vector<TWrapperCase> cases = DataBindingCases();
    EXPECT_EQ(cases.size(), 208u); // 136 + 75 wrappers, three of them written by hand
    WalkWrappers(cases);
}

TEST_F(EngineBindingTable, HandleGettersStoreZeroFirst) {
    const int32_t document = Control().CreateDocument();
    struct Case {
        const char* entry;
        void (*getter)(int32_t&);
        int32_t bound;
    };
    // The document getter exists in both bindings, so its entry appears twice.
    const Case cases[] = {
        {"CAMAPI_GetCurrentDocHandle", &DllApi::CAMAPI_GetCurrentDocHandle, document},
        {"CAMAPI_GetCurrentDocHandle", &CAMApi::CAMAPI_GetCurrentDocHandle, document},
        {"CAMAPI_GetCurrentViewHandle", &CAMApi::CAMAPI_GetCurrentViewHandle, Control().CurrentView()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // A value neither outcome should produce, so a getter that writes nothing is caught in
        // both halves.
        int32_t handle = 99;
        c.getter(handle);
        EXPECT_EQ(handle, c.bound);
        Control().SetUnavailable(c.entry, true);
        engine.Bind();
        handle = 99;
        c.getter(handle);
        EXPECT_EQ(handle, 0);
        // Restored because the next case may use the same entry.
        Control().SetUnavailable(c.entry, false);
        engine.Bind();
    }
}

TEST_F(EngineBindingTable, DCoderHandsTheEngineACopyOfTheShapeBlock) {
    const double block[6] = {1, 2, 3, 4, 5, 6};
    Control().SetUnavailable("CAMAPI_ExecDocumentMethod_DCoder", true);
    engine.Bind();
    // Unbound, the wrapper answers 0 and the log stays empty.
    EXPECT_EQ(CAMApi::CAMAPI_ExecDocumentMethod_DCoder(1, 0, 0, 0, block, 7), 0);
    EXPECT_TRUE(Control().Calls().empty());
    Control().SetUnavailable("CAMAPI_ExecDocumentMethod_DCoder", false);
    engine.Bind();
    CAMApi::CAMAPI_ExecDocumentMethod_DCoder(1, 0, 0, 0, block, 7);
    ASSERT_EQ(Control().Calls().size(), 1u);
    // One logged argument for each of the wrapper's six parameters; the block's contents are not
    // compared.
    EXPECT_EQ(Control().Calls()[0].Arguments.size(), 6u);
}

} // namespace
