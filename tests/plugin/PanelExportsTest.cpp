// The panel callbacks of Plotwise.so as the engine calls them: they reach the panel of the
// document the handle names, and nothing for any other handle.
#include "fixtures/PlotwiseModuleFixture.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "platform/ui/packs/TreeList.h"

namespace {

using TTextExport = void (*)(int32_t document, char* text, uint8_t level);

class PanelExports : public PlotwiseModule {
protected:
    // The module has to exist before it can make a document. The handle the exports expect is not
    // the engine's own document number: it is the plug-in's number, which the engine's record
    // keeps in PluginDocument, and it has to be above 0.
    void SetUp() override {
        PlotwiseModule::SetUp();
        MakeModule();
        document = CreateDocument("PLOTWISE");
        ASSERT_TRUE(document);
        const int32_t engineDocument = Control().CurrentDocument();
        ASSERT_NE(engineDocument, 0);
        handle = Control().Document(engineDocument)->PluginDocument;
        ASSERT_GT(handle, 0);
    }
    // The document is released before the base class takes down the module that made it.
    void TearDown() override {
        document.Reset();
        PlotwiseModule::TearDown();
    }
    // The panel's control of that name, found as any form's control is.
    template <class T> T* PanelControl(const char* name) {
        for (int32_t i = 0; i < ui::Screen->FormCount(); ++i) {
            ui::TCustomForm* form = ui::Screen->Forms(i);
            // The first form of this name decides. The result is null when that form has no such
            // control or when the control is of another type, so callers check it before use.
            if (form->Name() == "PLOTWISEPanel") return dynamic_cast<T*>(form->FindChildControl(name));
        }
        return nullptr;
    }

    win::TInterfacePtr<host::IServerDocument> document;
    int32_t handle = 0;
};

TEST_F(PanelExports, ReachThePanelOfTheDocumentTheHandleNames) {
    auto* drc = PanelControl<ui::packs::TdxTreeList>("dxDrcTList");
    ASSERT_NE(drc, nullptr);
    char category[] = "Minimum Pad (1)";
    Export<TTextExport>("CAMDBInsertDrcTreeItem")(handle, category, 0);
    EXPECT_EQ(drc->Count(), 1);
    // Zero, two negative numbers, the second being the smallest 32-bit value, and a number far
    // above the real handle. Each is tried with an insert and a clear, and the count of 1
    // afterwards shows that neither reached the panel.
    for (const int32_t other : {0, -1, int32_t(0x80000000u), handle + 1000}) {
        SCOPED_TRACE(other);
        Export<TTextExport>("CAMDBInsertDrcTreeItem")(other, category, 0);
        Export<TDocumentExport>("CAMClearDrcTView")(other);
    }
    EXPECT_EQ(drc->Count(), 1);
}

TEST_F(PanelExports, TheEngineRefillsTheListsThroughThemDuringItsRefresh) {
    camvyro::TEngineDocument& engineDocument = *Control().Document(Control().CurrentDocument());
    // These errors and nets exist only in the engine's record; nothing here inserts them into the
    // panel directly.
    engineDocument.DrcErrors = {{7, "Minimum Trace (2)"}, {6, "Minimum Pad (1)"}};
    engineDocument.Nets = {"GND", "VCC"};
    engineDocument.HasNetlist = true;
    // The refresh makes the engine call back into the insert exports, one item at a time, before
    // it returns. The lists can therefore be read straight afterwards.
    Export<TDocumentExport>("CAMRefreshDrcTree")(handle);
    Export<TDocumentExport>("CAMRefreshNetsTree")(handle);
    auto* drc = PanelControl<ui::packs::TdxTreeList>("dxDrcTList");
    auto* nets = PanelControl<ui::packs::TdxTreeList>("dxNetsTList");
    ASSERT_NE(drc, nullptr);
    ASSERT_NE(nets, nullptr);
    // Has to hold before the first item is read. The items keep the engine's order, not that of
    // their numbers.
    ASSERT_EQ(drc->Count(), 2);
    EXPECT_EQ(drc->Items(0)->Text(), "Minimum Trace (2)");
    EXPECT_EQ(nets->Count(), 2);
}

} // namespace
