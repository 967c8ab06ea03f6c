#pragma once
// The hourglass cursor for the length of a scope; the cursor before it comes back however the
// scope ends.
#include "platform/ui/Screen.h"

namespace dialogs {

class THourGlass {
public:
    THourGlass() : previous(ui::ScreenInstance().Cursor()) {
        ui::ScreenInstance().SetCursor(ui::crHourGlass);
    }
    ~THourGlass() { ui::ScreenInstance().SetCursor(previous); }
    THourGlass(const THourGlass&) = delete;
    THourGlass& operator=(const THourGlass&) = delete;

private:
    ui::TCursor previous;
};

} // namespace dialogs
