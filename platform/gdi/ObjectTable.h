#pragma once
// The table behind every GDI handle (GdiObjects.h); device contexts enter it while they live.
#include "platform/gdi/GdiTypes.h"

namespace gdi {

class DeviceContext;

HDC RegisterDC(DeviceContext* dc);
void UnregisterDC(HDC dc);

} // namespace gdi
