// Quillon.so as the platform loads it: its start-up binds the engine beside it and leaves the
// spreadsheet server alone; its shut-down frees the engine only when it loaded it.
#include "platform/camvyro/EngineEntries.h"
#include "platform/camvyro/TestControl.h"
#include "platform/win/Modules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kQuillon = PROJECT_BIN_DIR "/Quillon.dll";
const std::string kEngine = PROJECT_BIN_DIR "/CAMVyro.dll";
const std::string kSpread = PROJECT_BIN_DIR "/Spread.dll";
const std::string kPlugin = PROJECT_BIN_DIR "/Plotwise.dll";

class QuillonModule : public ::testing::Test {
protected:
    void SetUp() override { win::testing::ClearModules(); }
    void TearDown() override { win::testing::ClearModules(); }
};

TEST_F(QuillonModule, LoadsTheEngineBesideItselfAndFreesItAtUnload) {
    const win::HMODULE quillon = win::LoadLibrary(kQuillon);
    ASSERT_NE(quillon, 0);
    EXPECT_TRUE(win::testing::IsLoaded(kEngine));
    EXPECT_FALSE(win::testing::IsLoaded(kSpread));
    EXPECT_EQ(win::testing::LoadCount(kSpread), 0);
    win::FreeLibrary(quillon);
    EXPECT_FALSE(win::testing::IsLoaded(kEngine));
    EXPECT_EQ(win::testing::FreeCount(kEngine), 1);
}

TEST_F(QuillonModule, AnEngineLoadedBeforeItIsLeftLoaded) {
    const win::HMODULE engine = win::LoadLibrary(kEngine);
    ASSERT_NE(engine, 0);
    const win::HMODULE quillon = win::LoadLibrary(kQuillon);
    ASSERT_NE(quillon, 0);
    win::FreeLibrary(quillon);
    EXPECT_TRUE(win::testing::IsLoaded(kEngine));
    EXPECT_EQ(win::testing::LoadCount(kEngine), 1);
    EXPECT_EQ(win::testing::FreeCount(kEngine), 0);
    win::FreeLibrary(engine);
}

// The plug-in binds the engine, then loads the dialogs library, which takes the plug-in's
// engine; at unload the dialogs library goes first and leaves the engine to the plug-in.
TEST_F(QuillonModule, LoadsBesideThePluginAndSharesItsEngine) {
    const win::HMODULE plugin = win::LoadLibrary(kPlugin);
    ASSERT_NE(plugin, 0);
    EXPECT_TRUE(win::testing::IsLoaded(kQuillon));
    EXPECT_TRUE(win::testing::IsLoaded(kEngine));
    EXPECT_EQ(win::testing::LoadCount(kEngine), 1);
    win::FreeLibrary(plugin);
    EXPECT_FALSE(win::testing::IsLoaded(kQuillon));
    EXPECT_FALSE(win::testing::IsLoaded(kEngine));
    EXPECT_EQ(win::testing::FreeCount(kEngine), 1);
}

// The last step of the load makes the task object the progress window runs: an HPGL task
// asks the engine for its files only while the library is loaded.
TEST_F(QuillonModule, ItsProgressWindowRunsTasksOnceLoaded) {
    const win::HMODULE engine = win::LoadLibrary(kEngine);
    ASSERT_NE(engine, 0);
    auto control = reinterpret_cast<camvyro::TestControlFunction>(
        win::GetProcAddress(engine, camvyro::kTestControlExport))();
    control->Reset();
    control->CreateDocument();
    const win::HMODULE quillon = win::LoadLibrary(kQuillon);
    ASSERT_NE(quillon, 0);
    using TRunProgress = int32_t (*)(uint8_t, int32_t, int32_t*, void*);
    auto run = reinterpret_cast<TRunProgress>(win::GetProcAddress(quillon, "QUILLON_RunProgressBarDialog"));
    ASSERT_NE(run, nullptr);
    int32_t result = -1;
    EXPECT_EQ(run(3, 5, &result, nullptr), 1);
    EXPECT_EQ(result, 0);
    int asked = 0;
    for (const camvyro::TLogCall& call : control->Calls())
        if (call.Name == "CAMAPI_QueryDocument_GetNumOpenedFiles") asked += call.Arguments.at(1).Integer == 3;
    EXPECT_EQ(asked, 1);
    win::FreeLibrary(quillon);
    control->Reset();
    win::FreeLibrary(engine);
}

} // namespace
