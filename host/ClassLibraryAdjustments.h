#pragma once
// What the host changes in the class library while its library is loaded: the standard
// message boxes are centred on the monitor of the active window, and open-file dialogs are
// placed on the monitor that was active when they started (centred across, a third of the
// free height down). Installed by the client binding's start and removed by its finish.
namespace host {

void InstallClassLibraryAdjustments();
void RemoveClassLibraryAdjustments();

} // namespace host
