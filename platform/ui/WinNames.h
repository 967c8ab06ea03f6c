#pragma once
// The Windows services the class library is built on, named unqualified inside ui.
#include "platform/win/Focus.h"
#include "platform/win/Input.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/UpdateRegion.h"
#include "platform/win/VirtualKeys.h"
#include "platform/win/Window.h"
#include "platform/win/WindowStyles.h"

namespace ui {

using namespace win;

} // namespace ui
