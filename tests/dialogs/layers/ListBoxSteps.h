#pragma once
// Choosing several items of a multi-select list box as a user does: the first with a plain
// click, the others with Ctrl held.
#include "platform/ui/ListBox.h"
#include "platform/ui/driver/DriverForm.h"

#include <initializer_list>
#include <string_view>

inline ui::TListBox& FindListBox(ui::driver::Form& f, std::string_view name) {
    return dynamic_cast<ui::TListBox&>(f.find(name));
}

inline void ChooseItems(ui::driver::Form& f, std::string_view list,
                        std::initializer_list<std::string_view> items) {
    bool first = true;
    for (std::string_view item : items) {
        ui::TListBox& box = FindListBox(f, list);
        const win::TRect r = box.ItemRect(box.Items().IndexOf(item));
        f.clickAt(list, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}, first ? 0 : ui::ssCtrl);
        first = false;
    }
}
