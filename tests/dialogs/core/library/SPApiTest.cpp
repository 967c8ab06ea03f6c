// The spreadsheet binding takes Spread.dll only when the process has it already.
#include "dialogs/core/library/SPApi.h"
#include "platform/win/Modules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace dialogs {
namespace {

const std::string kSpread = PROJECT_BIN_DIR "/Spread.dll";

// The entry names, made by expanding the list once with a macro that turns each entry into a
// string. Their order must match the slots of SpreadApi().Entries, since the test below compares
// the two index by index.
constexpr const char* kNames[] = {
#define SPREAD_ENTRY(name) #name,
#include "platform/outside/SpreadEntries.def"
#undef SPREAD_ENTRY
};

class SPApiBinding : public ::testing::Test {
protected:
    void SetUp() override { win::testing::ClearModules(); }
    // Binding again before the modules are cleared refreshes the shared table, so that it does not
    // carry entries of a freed library into the next test.
    void TearDown() override {
        BindSpreadAPI();
        win::testing::ClearModules();
    }
};

TEST_F(SPApiBinding, WithoutTheServerEverySlotStaysEmptyAndNothingIsLoaded) {
    BindSpreadAPI();
    EXPECT_EQ(SpreadApi().Module, 0);
    EXPECT_TRUE(std::all_of(SpreadApi().Entries.begin(), SpreadApi().Entries.end(),
                            [](void* entry) { return entry == nullptr; }));
    EXPECT_EQ(win::testing::LoadCount(kSpread), 0);
    EXPECT_FALSE(win::testing::IsLoaded(kSpread));
}

TEST_F(SPApiBinding, ALoadedServerFillsAllFiftyOneSlotsByName) {
    const win::HMODULE spread = win::LoadLibrary(kSpread);
    ASSERT_NE(spread, 0);
    BindSpreadAPI();
    EXPECT_EQ(SpreadApi().Module, spread);
    // Stops the test on any other size, because the loop uses the same index for kNames.
    ASSERT_EQ(SpreadApi().Entries.size(), 51u);
    for (size_t i = 0; i < SpreadApi().Entries.size(); ++i) {
        EXPECT_NE(SpreadApi().Entries[i], nullptr) << kNames[i];
        EXPECT_EQ(SpreadApi().Entries[i], win::GetProcAddress(spread, kNames[i])) << kNames[i];
    }
    // Still 1, from the test's own load: binding found the module without loading it a second
    // time.
    EXPECT_EQ(win::testing::LoadCount(kSpread), 1);
    win::FreeLibrary(spread);
}

} // namespace
} // namespace dialogs
