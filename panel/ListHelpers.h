#pragma once
// What the panel's lists share: the keys after which a list has moved its focus by itself,
// pop-up menus that the lists open themselves, and the error box of an internal check.
#include "platform/ui/PopupMenu.h"
#include "platform/ui/packs/TreeList.h"

#include "server/ErrorReport.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>

namespace plotwise {

// Enter, PageUp, PageDown, End, Home, 0-9, A-Z and a-z.
bool IsFocusMovingKey(ui::WORD key);
// Home, End, PageUp and PageDown.
bool IsPageKey(ui::WORD key);

struct TColumnSpec {
    const char* Caption;
    int32_t Width;
};
// The list's one band with its caption, its columns in order and its options; it sorts in
// natural order.
void SetUpList(ui::packs::TdxTreeList& list, const char* band, std::initializer_list<TColumnSpec> columns,
               ui::packs::TdxTreeListOptions options);

// The list opens its menus itself on the press, so the release opens none of its own.
void OpenMenusOnPress(ui::packs::TdxTreeList& list);
void PopupAt(ui::TPopupMenu& menu, ui::packs::TdxTreeList& list, int32_t x, int32_t y);
// A named item at the end of the menu ("-" makes a separator).
ui::TMenuItem* AddMenuItem(ui::TPopupMenu& menu, const char* name, const char* caption,
                           std::function<void()> onClick = {});

// The hourglass while it lives; the cursor before it comes back also when the work fails.
class THourglass {
public:
    THourglass();
    ~THourglass();
    THourglass(const THourglass&) = delete;
    THourglass& operator=(const THourglass&) = delete;

private:
    ui::TCursor Previous;
};

// A failed internal check of the panel ("Invalid document handle !!!").
struct EPanelCheck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs a handler of a user event; an error in it ends the handler and is shown in the error box.
template <class F> void RunHandler(F handler) {
    try {
        handler();
    } catch (...) {
        ReportCaughtException();
    }
}

} // namespace plotwise
