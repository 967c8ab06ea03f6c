// Buffer.h is header-only; this unit keeps the library non-empty until the services land.
#include "platform/win/Buffer.h"
