// A queued paint validates what it paints: invalidating the workspace panel or any owner-drawn
// control and letting the messages through leaves no WM_PAINT pending. A window that did not
// validate would get WM_PAINT again at once, forever (the test programs end at the message cap).
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/controls/XPListBox.h"
#include "host/XPTransparentPanel.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/StringGrid.h"
#include "platform/ui/packs/ThemedControls.h"
#include "platform/ui/packs/TreeList.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct TPaintCase {
    const char* name;
    std::function<ui::TWinControl*(ui::TForm&)> make;
};

template <class T> ui::TWinControl* Placed(ui::TForm& form) {
    return form.add<T>("Control", {10, 10, 200, 100});
}

// The workspace panel as it is laid out: transparent or not, with a border and a label on it.
ui::TWinControl* WorkspacePanel(ui::TForm& form, bool transparent) {
    auto* panel = form.add<host::TXPTransparentPanel>("Panel", {10, 10, 200, 100});
    panel->SetTransparent(transparent);
    panel->SetShowBorder(true);
    panel->add<ui::TLabel>("Caption", {4, 4, 80, 16})->SetCaption("Layers");
    return panel;
}

bool PaintPending() {
    win::TMsg msg;
    return win::PeekMessage(&msg, 0, win::WM_PAINT, win::WM_PAINT, win::PM_NOREMOVE) != win::False;
}

} // namespace

TEST(QueuedPaint, EveryPaintingWindowValidatesWhatItPainted) {
    const TPaintCase cases[] = {
        {"transparent workspace panel", [](ui::TForm& f) { return WorkspacePanel(f, true); }},
        {"opaque workspace panel", [](ui::TForm& f) { return WorkspacePanel(f, false); }},
        {"list box", Placed<dialogs::TXPListBox>},
        {"combo box", Placed<dialogs::TXPComboBox>},
        {"tree list", Placed<ui::packs::TdxTreeList>},
        {"string grid", Placed<ui::packs::TAdvStringGrid>},
    };
    for (const TPaintCase& c : cases) {
        SCOPED_TRACE(c.name);
        ui::TForm form(nullptr);
        form.SetBounds(0, 0, 400, 300);
        ui::TWinControl* control = c.make(form);
        form.Show();
        ui::ApplicationInstance().ProcessMessages();
        ASSERT_FALSE(PaintPending());
        control->Invalidate();
        EXPECT_TRUE(PaintPending());
        ui::ApplicationInstance().ProcessMessages();
        EXPECT_FALSE(PaintPending());
        form.Hide();
    }
}
