#pragma once
// The library's information box: the host-style message box with the information icon and the
// one button OK. It returns once the box is closed.
#include <string>

namespace dialogs {

inline constexpr const char* kInformationCaption = "Kaldera Information";

void ShowInformationMessage(const std::string& Text);

} // namespace dialogs
