// Documents, views and windows, and which document is current, with two documents open.
#include "fixtures/EngineStandIn.h"

using namespace DllApi;

namespace {

// Opens engine windows through DllApi and checks through CAMApi which document and view the engine
// then treats as current. OpenWindow creates a window and reads its handles back from the current
// document and view, so it relies on a new window becoming current at once. Tests that need two
// documents open them in a fixed order, then activate or destroy windows and ask again. The
// remaining tests write document values, editor mode and display switches, and read them back by
// document or view handle.
class EngineDocuments : public EngineTest {
protected:
    // Opens an editor window the way the plug-in does; answers the engine window and its document.
    std::pair<int32_t, int32_t> OpenWindow(int32_t formWindow) {
        CreateServerWindow(formWindow);
        int32_t document = 0, view = 0;
        CAMApi::CAMAPI_GetCurrentDocHandle(document);
        CAMApi::CAMAPI_GetCurrentViewHandle(view);
        return {GetWindowForView(view), document};
    }
    static int32_t CurrentDocument() {
        int32_t document = 0;
        CAMApi::CAMAPI_GetCurrentDocHandle(document);
        return document;
    }
    static std::string LayerOneName() {
        char name[256] = {};
        return CAMApi::CAMAPI_QueryLayerName(1, 0, name) == 0 ? name : "";
    }
};

TEST_F(EngineDocuments, TheNewestWindowIsCurrentUntilAnotherIsActivated) {
    const auto [firstWindow, firstDocument] = OpenWindow(100);
    const auto [secondWindow, secondDocument] = OpenWindow(200);
    ASSERT_GT(firstWindow, 0);
    EXPECT_NE(firstWindow, secondWindow);
    EXPECT_NE(firstDocument, secondDocument);
    EXPECT_EQ(CurrentDocument(), secondDocument);

    // With 0 as first argument the entry stores the name, with 1 it fetches it, as LayerOneName
    // does.
    char name[256] = "First";
    CAMApi::CAMAPI_QueryLayerNameEx(0, firstDocument, 1, name);
    std::strcpy(name, "Second");
    CAMApi::CAMAPI_QueryLayerNameEx(0, secondDocument, 1, name);
    // Entries without a document handle act on the current document.
    EXPECT_EQ(LayerOneName(), "Second");

    EXPECT_EQ(ActivateWindow(firstWindow), 1);
    EXPECT_EQ(CurrentDocument(), firstDocument);
    EXPECT_EQ(LayerOneName(), "First");
    // Deactivating a window does not hand the current role to another one; the first document
    // stays current.
    DeactivateWindow(firstWindow);
    EXPECT_EQ(CurrentDocument(), firstDocument);
    // An unknown handle answers 0 and leaves the current document as it was.
    EXPECT_EQ(ActivateWindow(9999), 0);
    EXPECT_EQ(CurrentDocument(), firstDocument);
}

TEST_F(EngineDocuments, DestroyingTheCurrentWindowMakesTheRemainingOneCurrent) {
    const auto [firstWindow, firstDocument] = OpenWindow(100);
    const auto [secondWindow, secondDocument] = OpenWindow(200);
    // The second window is the newest and so the current one, which forces the engine to choose a
    // successor.
    DestroyServerWindow(secondWindow);
    EXPECT_EQ(CurrentDocument(), firstDocument);
    // A stale handle finds nothing, and handles are never handed out again.
    int32_t units = 5, aperture = 5;
    EXPECT_EQ(CAMApi::CAMAPI_QueryDocumentData_IntFields(1, secondDocument, &units, &aperture), 0);
    // The 5 set beforehand must survive, which shows that a failed query leaves this output
    // untouched.
    EXPECT_EQ(units, 5);
    const auto [thirdWindow, thirdDocument] = OpenWindow(300);
    EXPECT_GT(thirdWindow, secondWindow);
    EXPECT_GT(thirdDocument, secondDocument);
    DestroyServerWindow(thirdWindow);
    DestroyServerWindow(firstWindow);
    // With no window left, the current document handle is 0.
    EXPECT_EQ(CurrentDocument(), 0);
}

TEST_F(EngineDocuments, DocumentValuesGoBothWays) {
    const auto [window, document] = OpenWindow(100);
    int32_t units = 1, aperture = 25;
    EXPECT_EQ(CAMApi::CAMAPI_QueryDocumentData_IntFields(0, document, &units, &aperture), 1);
    // Values that were never stored, so the checks below pass only if the query really writes both
    // outputs.
    units = aperture = -7;
    CAMApi::CAMAPI_QueryDocumentData_IntFields(1, document, &units, &aperture);
    EXPECT_EQ(units, 1);
    EXPECT_EQ(aperture, 25);

    int32_t mode = -1;
    My_ID_EDITOR_NC(window);
    CAMApi::CAMAPI_QueryDocumentData_EditorMode(document, &mode);
    EXPECT_NE(mode, 0);
    My_ID_EDITOR_CAM(window);
    CAMApi::CAMAPI_QueryDocumentData_EditorMode(document, &mode);
    EXPECT_EQ(mode, 0);
}

TEST_F(EngineDocuments, SwitchCommandsAndStateQueriesAgree) {
    const auto [window, document] = OpenWindow(100);
    // Pairs a window command with the document query that must reflect it.
    struct Case {
        void (*command)(int32_t, int32_t);
        int32_t (*query)(int32_t);
    };
    const Case cases[] = {
        {&My_ID_VIEW_FILL, &CAMAPI_QueryDocumentData_Fill},
        {&My_ID_DRAW_NEGATIVE, &CAMAPI_QueryDocumentData_Negative},
        {&My_ID_DRILL_SYMBOL, &CAMAPI_QueryDocumentData_DrillSymbol},
        {&My_ID_TOOLS_MILL_ARROW, &CAMAPI_QueryDocumentData_MillArrow},
        {&My_ID_TOOLS_MILL_VIEWORIGINAL, &CAMAPI_QueryDocumentData_Centerline},
        {&My_ID_TOOLS_MILL_VIEWPLUNGE, &CAMAPI_QueryDocumentData_Plunge},
        {&My_ID_TOOLS_MILL_VIEWRETRACT, &CAMAPI_QueryDocumentData_Retract},
        {&My_ID_VIEW_TRANSLUCENT, &CAMAPI_QueryDocumentData_Translucent},
    };
    for (const Case& c : cases) {
        // Every switch has to start off, otherwise the change to 1 below would prove nothing.
        EXPECT_EQ(c.query(document), 0);
        c.command(window, 0); // 0 switches on
        EXPECT_EQ(c.query(document), 1);
        c.command(window, 1);
        EXPECT_EQ(c.query(document), 0);
    }
    int32_t view = 0;
    // Highlighting is asked of the view, not the document, so the view handle is needed here.
    CAMApi::CAMAPI_GetCurrentViewHandle(view);
    My_ID_HIGHLIGHT_ALL(window, 0);
    EXPECT_EQ(CAMAPI_QueryViewData_HighlightAll(view), 1);
}

} // namespace
