/*
 * Implements the small pieces the panel's lists have in common: key classes, menu building and
 * opening, the hourglass cursor and the basic set-up of a list.
 */
#include "panel/ListHelpers.h"

#include "panel/NaturalOrder.h"
#include "platform/ui/Screen.h"
#include "platform/win/VirtualKeys.h"

namespace plotwise {

bool IsFocusMovingKey(ui::WORD key) {
    return key == win::VK_RETURN || IsPageKey(key) || (key >= '0' && key <= '9') ||
           (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
}

bool IsPageKey(ui::WORD key) {
    return key == win::VK_PRIOR || key == win::VK_NEXT || key == win::VK_END || key == win::VK_HOME;
}

// Marking the event as handled keeps the list from going on to open a menu itself.
void OpenMenusOnPress(ui::packs::TdxTreeList& list) {
    list.OnContextPopup = [](ui::TObject*, ui::TPoint, bool& handled) { handled = true; };
}

// The point is in the list's client coordinates, while the menu needs screen coordinates.
void PopupAt(ui::TPopupMenu& menu, ui::packs::TdxTreeList& list, int32_t x, int32_t y) {
    menu.SetPopupComponent(&list);
    const ui::TPoint screen = list.ClientToScreen({x, y});
    menu.Popup(screen.X, screen.Y);
}

ui::TMenuItem* AddMenuItem(ui::TPopupMenu& menu, const char* name, const char* caption,
                           std::function<void()> onClick) {
    ui::TNotifyEvent handler;
    // Without onClick the handler stays empty, as for separators and caption-only items.
    if (onClick) handler = [onClick = std::move(onClick)](ui::TObject*) { onClick(); };
    ui::TMenuItem* item = menu.AddItem(caption, std::move(handler));
    item->SetName(name);
    return item;
}

// The member is initialized before the body runs, so it holds the earlier cursor; nested objects
// therefore restore in reverse order.
THourglass::THourglass() : Previous(ui::Screen->Cursor()) {
    ui::Screen->SetCursor(ui::crHourGlass);
}

THourglass::~THourglass() {
    ui::Screen->SetCursor(Previous);
}

void SetUpList(ui::packs::TdxTreeList& list, const char* band, std::initializer_list<TColumnSpec> columns,
               ui::packs::TdxTreeListOptions options) {
    list.CreateBand().Caption = band;
    for (const TColumnSpec& column : columns) {
        list.CreateColumn();
        // The column just created is the last one, so the first is set at index 0.
        list.SetColumnCaption(list.ColumnCount() - 1, column.Caption);
        list.SetColumnWidth(list.ColumnCount() - 1, column.Width);
    }
    list.SetOptions(options);
    // A caller that wants another order must set OnCompare after this call.
    list.OnCompare = NaturalNodeOrder();
}

} // namespace plotwise
