/*
 * Checks the status bar calls sent to the client, and the colour that ends a panel's gradient. The
 * fake client logs each call as an index and a text, and the tests compare that log. A progress
 * runs from Percent_Init through updates to Percent_Finish, and its percentage is sent as a run of
 * single steps rather than as a number.
 */
#include "host/StatusBar.h"
#include "fixtures/FakeClient.h"
#include "host/HostClient.h"
#include "host/PanelGradient.h"

#include <gtest/gtest.h>

#include <functional>

using namespace host;

namespace {

class StatusBar : public ::testing::Test {
protected:
    void SetUp() override { SetClient(Client.get()); }
    void TearDown() override {
        // Ends a progress that a failed test left open, while the client is still set. Without an
        // open progress it sends nothing.
        Percent_Finish();
        SetClient(nullptr);
    }
    // The runs of one-percent steps between the other calls.
    std::vector<int> StepRuns() const {
        std::vector<int> runs;
        int run = 0;
        for (const auto& [index, text] : Client->GUI->StatusBar) {
            if (index == kStatusBarProgressStep) {
                ++run;
                continue;
            }
            // Two neighbouring calls that are not steps would otherwise add a run of 0.
            if (run) runs.push_back(run);
            run = 0;
        }
        if (run) runs.push_back(run);
        return runs;
    }

    win::TInterfacePtr<host::testing::TFakeClient> Client =
        win::CreateInterfaced<host::testing::TFakeClient>();
};

} // namespace

TEST_F(StatusBar, ProgressSendsOnePercentSteps) {
    struct Case {
        int32_t total;
        std::vector<int> updates; // items per update; 1 is Percent_Update
        std::vector<int> stepsPerUpdate;
    };
    // Each update sends the difference between the new rounded percentage and the last. With a
    // total of 3 these are 33, 67 and 100, so 33, 34 and 33 steps. Of 200 items the first is half
    // a percent and sends nothing. A total of 0 goes straight to 100.
    const Case cases[] = {
        {3, {1, 1, 1}, {33, 34, 33}}, {0, {1, 1}, {100, 0}}, {200, {1, 1}, {0, 1}}, {10, {5}, {50}},
        {4, {3, 3}, {75, 25}}, // never above 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        Percent_Init("Working", c.total);
        for (size_t i = 0; i < c.updates.size(); ++i) {
            // Drops the opening calls and the earlier updates, so that the size of the log is the
            // step count of this update alone.
            Client->GUI->StatusBar.clear();
            if (c.updates[i] == 1)
                Percent_Update();
            else
                Percent_UpdateByNumber(c.updates[i]);
            EXPECT_EQ(Client->GUI->StatusBar.size(), size_t(c.stepsPerUpdate[i])) << "update " << i;
        }
        Percent_Finish();
    }
}

TEST_F(StatusBar, ProgressBracketsItsCommands) {
    Percent_Init("Loading", 1);
    Percent_Update();
    Percent_Finish();
    const auto& sent = Client->GUI->StatusBar;
    // Two opening calls, 100 steps and two closing calls. The steps fill indexes 2 to 101.
    ASSERT_EQ(sent.size(), 104u);
    EXPECT_EQ(sent[0], (std::pair<int32_t, std::string>{-3, ""}));
    EXPECT_EQ(sent[1], (std::pair<int32_t, std::string>{-5, "Loading"}));
    EXPECT_EQ(sent[102], (std::pair<int32_t, std::string>{-6, ""}));
    EXPECT_EQ(sent[103], (std::pair<int32_t, std::string>{-4, ""}));
    EXPECT_EQ(StepRuns(), std::vector<int>{100});
}

TEST_F(StatusBar, OutsideAProgressNothingIsSent) {
    Percent_Update();
    Percent_UpdateByNumber(4);
    Percent_Finish();
    EXPECT_TRUE(Client->GUI->StatusBar.empty());
    SetStatusBarText(2, "Layer 3");
    ResetStatusBar();
    EXPECT_EQ(Client->GUI->StatusBar,
              (std::vector<std::pair<int32_t, std::string>>{{2, "Layer 3"}, {-1, ""}}));
}

TEST(PanelGradient, GreyShadowIsWarmed) {
    struct Case {
        win::COLORREF shadow, end;
    };
    // A grey keeps its rough brightness but ends with red 4 above green and green 7 above blue, as
    // in 154, 150, 143. For white, red would be 255 + 4 = 259, which a byte holds as 3. The last
    // two are too far from grey and come back unchanged.
    const Case cases[] = {
        {win::RGB(128, 128, 128), win::RGB(154, 150, 143)},
        {win::RGB(200, 202, 198), win::RGB(204, 200, 193)},
        {win::RGB(255, 255, 255), win::RGB(3, 255, 248)},
        {win::RGB(128, 132, 128), win::RGB(128, 132, 128)},
        {win::RGB(10, 80, 200), win::RGB(10, 80, 200)},
    };
    for (const Case& c : cases) EXPECT_EQ(PanelGradientEndColor(c.shadow), c.end) << std::hex << c.shadow;
    win::COLORREF start = 0, end = 0;
    GetPanelGradientColors(start, end);
    EXPECT_EQ(end, win::RGB(154, 150, 143)); // the classic scheme's shadow is (128, 128, 128)
}
