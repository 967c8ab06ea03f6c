#pragma once
// What the host changes in the class library while its library is loaded: the standard
// message boxes are centred on the monitor of the active window. Installed by the client
// binding's start and removed by its finish, giving back the behaviour found before.
namespace host {

void InstallClassLibraryAdjustments();
void RemoveClassLibraryAdjustments();

} // namespace host
