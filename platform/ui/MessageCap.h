#pragma once
// What ProcessMessages does when one call has dispatched its cap of messages: a window whose
// procedure keeps the queue full (a paint that never validates, a message posted to itself).
// Normally the loop just gives the caller its turn back. With VYRO_FAIL_ON_MESSAGE_CAP set to a
// non-empty value (the test programs and the end-to-end sessions run with it), the process
// instead ends at once with a message on stderr naming the window and the message, so such a
// storm cannot hide behind a slow but working program.
#include "platform/win/MessageQueue.h"

namespace ui {

void MessageCapReached(const win::TMsg& last);

} // namespace ui
