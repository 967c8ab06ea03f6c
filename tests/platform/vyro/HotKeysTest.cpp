/*
 * Feeds key strokes to a table of shortcuts with one or two keys. AddKeyStroke tells whether a
 * stroke completes a shortcut, and TakeCurrent then hands that shortcut out a single time.
 */
#include "platform/vyro/HotKeys.h"

#include "platform/win/VirtualKeys.h"

#include <gtest/gtest.h>

#include <vector>

namespace vyro {
namespace {

// The two flags between the key and ctrl stay false, so the tests vary no modifier but Ctrl.
TKeyStroke Key(uint16_t key, bool ctrl = false) {
    return TKeyStroke{key, false, false, ctrl};
}

TEST(HotKeys, CompletesShortcutsOfOneAndTwoKeys) {
    const std::vector<THotKey> table = {
        {{Key('Z', true)}, "S:Undo"},
        {{Key('Z'), Key('A')}, "S:ZoomAll"},
        {{Key('V'), Key('E')}, "S:Extents"},
    };
    struct Case {
        const char* name;
        std::vector<TKeyStroke> strokes;
        std::vector<bool> complete; // AddKeyStroke's answer per stroke
        const char* process;        // the current shortcut after the last stroke
    };
    // A stroke that does not continue the pending shortcut may begin another: after Z, the V fails
    // Z A but still counts as the start of V E. Shift between V and E is passed over and leaves
    // the pending V alone.
    const Case cases[] = {
        {"one key", {Key('Z', true)}, {true}, "S:Undo"},
        {"Ctrl matters", {Key('Z')}, {false}, nullptr},
        {"two keys", {Key('Z'), Key('A')}, {false, true}, "S:ZoomAll"},
        {"wrong second key starts again", {Key('Z'), Key('V'), Key('E')}, {false, false, true}, "S:Extents"},
        {"unknown key", {Key('Q')}, {false}, nullptr},
        {"modifier keys are no strokes",
         {Key('V'), Key(win::VK_SHIFT), Key('E')},
         {false, false, true},
         "S:Extents"},
        {"complete then again", {Key('Z', true), Key('Z', true)}, {true, true}, "S:Undo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        THotKeys keys(table);
        for (size_t i = 0; i < c.strokes.size(); ++i)
            EXPECT_EQ(keys.AddKeyStroke(c.strokes[i]), c.complete[i]);
        const THotKey* current = keys.TakeCurrent();
        if (c.process) {
            ASSERT_NE(current, nullptr);
            EXPECT_EQ(current->Process, c.process);
        } else {
            EXPECT_EQ(current, nullptr);
        }
        EXPECT_EQ(keys.TakeCurrent(), nullptr); // handed out once
    }
}

// A completed shortcut that nobody has taken is lost with the next stroke, even if that stroke
// matches nothing. Otherwise an old shortcut could still be handed out after later keys.
TEST(HotKeys, NextStrokeDropsTheCompletedShortcut) {
    THotKeys keys({{{Key(win::VK_END)}, "S:Redraw"}});
    EXPECT_TRUE(keys.AddKeyStroke(Key(win::VK_END)));
    EXPECT_FALSE(keys.AddKeyStroke(Key('Q')));
    EXPECT_EQ(keys.TakeCurrent(), nullptr);
}

} // namespace
} // namespace vyro
