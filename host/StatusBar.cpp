/*
 * Turns item counts into one-percent steps of the platform's progress bar. Percent_Init sets the
 * shared state, the update calls raise the count and send the steps still due, and Percent_Finish
 * closes the bar. Every message goes through SendStatus, which drops it when there is no client or
 * GUI.
 */
#include "host/StatusBar.h"

#include "host/HostClient.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace host {
namespace {

struct TProgressState {
    int32_t Total = 0;
    int64_t Count = 0; // wide, so that large steps cannot overflow
    int32_t Shown = 0;
    bool Active = false;
};

TProgressState Progress;

void SendStatus(int32_t index, const std::string& text) {
    auto client = GetClient();
    if (!client) return;
    win::TInterfacePtr<IClientGUI> gui;
    client->GetClientGUI(gui.OutParam());
    if (gui) gui->UpdateStatusBar(index, text.c_str());
}

// An empty job counts as done, which also avoids dividing by zero. Halves go to the even number in
// the default rounding mode: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38.
int32_t PercentDone() {
    if (Progress.Total == 0) return 100;
    double percent = std::nearbyint(double(Progress.Count) * 100.0 / double(Progress.Total));
    return static_cast<int32_t>(std::clamp(percent, double(INT32_MIN), 100.0));
}

} // namespace

void SetStatusBarText(int32_t index, const std::string& text) {
    SendStatus(index, text);
}

void ResetStatusBar() {
    SendStatus(kStatusBarReset, "");
}

void BeginProgress() {
    SendStatus(kStatusBarProgressBegin, "");
}

void EndProgress() {
    SendStatus(kStatusBarProgressEnd, "");
}

void Percent_Init(const std::string& caption, int32_t total) {
    BeginProgress();
    SendStatus(kStatusBarProgressCaption, caption);
    Progress = TProgressState{total, 0, 0, true};
}

void Percent_Update() {
    if (!Progress.Active) return;
    ++Progress.Count;
    int32_t percent = PercentDone();
    // With a total of 3, the updates reach 33, 67 and 100, sending 33, 34 and 33 steps.
    for (int32_t step = Progress.Shown; step < percent; ++step) SendStatus(kStatusBarProgressStep, "");
    Progress.Shown = percent;
}

void Percent_UpdateByNumber(int32_t n) {
    if (!Progress.Active) return;
    // Percent_Update adds the last item itself.
    Progress.Count += n - 1;
    Percent_Update();
}

void Percent_Finish() {
    if (!Progress.Active) return;
    SendStatus(kStatusBarProgressDone, "");
    EndProgress();
    Progress.Active = false;
}

} // namespace host
