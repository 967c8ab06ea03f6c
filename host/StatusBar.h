#pragma once
// The platform's status bar and progress bar, through the client's IClientGUI. The progress
// state is process-wide: it lives from Percent_Init to Percent_Finish, and calls outside
// that span do nothing.
#include <cstdint>
#include <string>

namespace host {

void SetStatusBarText(int32_t index, const std::string& text);
void ResetStatusBar();
void BeginProgress();
void EndProgress();

void Percent_Init(const std::string& caption, int32_t total);
// One more item: one-percent steps up to Count * 100 / Total, rounded to even.
void Percent_Update();
// n more items.
void Percent_UpdateByNumber(int32_t n);
void Percent_Finish();

} // namespace host
