// System colours and metrics, clipboard text and the help recorder.
#include "platform/win/Clipboard.h"
#include "platform/win/Help.h"
#include "platform/win/SystemColors.h"
#include "platform/win/SystemMetrics.h"

#include <gtest/gtest.h>

namespace {

using namespace win;

TEST(SystemColors, HaveFixedDefaults) {
    struct Case {
        int32_t Index;
        COLORREF Expected;
    };
    // The last three rows use bare indices, one of them negative, and expect 0. Black is also 0,
    // so the result alone does not tell an unsupported index from a black colour.
    const Case cases[] = {
        {COLOR_BTNFACE, RGB(212, 208, 200)},
        {COLOR_WINDOW, RGB(255, 255, 255)},
        {COLOR_WINDOWTEXT, 0},
        {COLOR_WINDOWFRAME, 0},
        {COLOR_HIGHLIGHT, RGB(10, 36, 106)},
        {COLOR_BTNSHADOW, RGB(128, 128, 128)},
        {COLOR_INFOBK, RGB(255, 255, 225)},
        {COLOR_MENUBAR, RGB(212, 208, 200)},
        {25, 0},
        {-1, 0},
        {31, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(GetSysColor(c.Index), c.Expected);
    }
    EXPECT_EQ(COLOR_3DFACE, COLOR_BTNFACE);
}

TEST(SystemMetrics, HaveFixedValues) {
    struct Case {
        int32_t Index;
        int32_t Expected;
    };
    // The indices -3 and 1000 name no metric here and must give 0 rather than fail.
    const Case cases[] = {
        {SM_CYCAPTION, 19}, {SM_CXVSCROLL, 16}, {SM_CXBORDER, 1},   {SM_CXFRAME, 4}, {SM_CXEDGE, 2},
        {SM_CXSMICON, 16},  {SM_CXDRAG, 4},     {SM_CXDLGFRAME, 3}, {-3, 0},         {1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(GetSystemMetrics(c.Index), c.Expected);
    }
}

TEST(Clipboard, KeepsTheLastText) {
    // The text outlives a single test, so the test starts by emptying it.
    EmptyClipboard();
    EXPECT_FALSE(HasClipboardText());
    EXPECT_EQ(GetClipboardText(), "");
    SetClipboardText("first");
    // GetClipboardText gives "" both for an empty text and for no text; HasClipboardText tells the
    // two apart.
    SetClipboardText("");
    EXPECT_TRUE(HasClipboardText()); // an empty text is still a text
    SetClipboardText("1.000 : 2.000");
    EXPECT_EQ(GetClipboardText(), "1.000 : 2.000");
    EmptyClipboard();
    EXPECT_FALSE(HasClipboardText());
}

TEST(Help, RecordsEveryRequestInOrder) {
    // The record is shared by the whole process. It is cleared first so that the exact comparison
    // below holds, and cleared last for later tests.
    ClearHelpRequests();
    EXPECT_EQ(HELP_CONTEXT, 1u);
    EXPECT_EQ(HELP_CONTEXTPOPUP, 8u);
    EXPECT_EQ(HELP_SETPOPUP_POS, 13u);
    EXPECT_TRUE(WinHelp(5, "C:\\Vyro\\Help\\vyromaster.hlp", HELP_SETPOPUP_POS, 0x00140010));
    EXPECT_TRUE(WinHelp(5, "C:\\Vyro\\Help\\vyromaster.hlp", HELP_CONTEXTPOPUP, 1));
    // A null file name is accepted and recorded as an empty string, as the third expected entry
    // shows.
    EXPECT_TRUE(WinHelp(0, nullptr, HELP_QUIT, 0));
    // Compares window, file, command and data of all three requests at once, so a missing, extra
    // or reordered request fails too.
    EXPECT_EQ(GetHelpRequests(), (std::vector<THelpRequest>{
                                     {5, "C:\\Vyro\\Help\\vyromaster.hlp", HELP_SETPOPUP_POS, 0x00140010},
                                     {5, "C:\\Vyro\\Help\\vyromaster.hlp", HELP_CONTEXTPOPUP, 1},
                                     {0, "", HELP_QUIT, 0},
                                 }));
    ClearHelpRequests();
    EXPECT_TRUE(GetHelpRequests().empty());
}

} // namespace
