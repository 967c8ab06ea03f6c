#pragma once
// The process-wide list of flat edits and the hook that keeps transparent ones readable: a
// sibling that paints, sizes or notifies over a transparent edit would paint over its text,
// so every sent WM_PAINT, WM_SIZE or control notification (0xBC01 to 0xBDF3) of a control
// that is no flat edit and has the edit's owner, or is that owner, invalidates each
// transparent edit with a window whose rectangle it overlaps. The hook is installed with the
// first edit and removed with the last.
namespace dialogs {

class TCustomXPEdit;

void RegisterXPEdit(TCustomXPEdit& edit);
void UnregisterXPEdit(TCustomXPEdit& edit);

} // namespace dialogs
