// The layers table as the engine opens it from the loaded dialogs library: after OK the
// plug-in's document, found through the handle the plug-in assigned, is marked modified.
#include "fixtures/PlotwiseModuleFixture.h"
#include "platform/ui/driver/UserDriver.h"

#include <array>

namespace {

using TAssignExport = void (*)(int32_t document);
using TLayersTableExport = int32_t (*)(int32_t* off, int32_t* lock, int32_t* clear, uint8_t* changed);

class LayersTablePlugin : public PlotwiseModule {
protected:
    // Finds the dialogs library among the modules already loaded and does not load it itself, so
    // MakeModule has to run first. The caller has to state the right function type, as the cast
    // checks nothing.
    template <class F> F QuillonExport(const char* name) {
        win::HMODULE quillon = win::GetModuleHandle(PROJECT_BIN_DIR "/Quillon.dll");
        return reinterpret_cast<F>(win::GetProcAddress(quillon, name));
    }
    ui::driver::TUserDriver driver;
};

TEST_F(LayersTablePlugin, OkMarksThePluginsDocumentModified) {
    MakeModule();
    auto document = CreateDocument("PLOTWISE");
    ASSERT_TRUE(document);
    auto assign = QuillonExport<TAssignExport>("QUILLON_AssignDocumentHandle");
    auto run = QuillonExport<TLayersTableExport>("QUILLON_RunLayersTableDialog");
    ASSERT_NE(assign, nullptr);
    ASSERT_NE(run, nullptr);
    // A document on the engine's side, with one named and typed layer for the table. It is
    // separate from the plug-in's document, whose modified flag is what the test reads.
    const int32_t engineDocument = Control().CreateDocument();
    Control().Document(engineDocument)->Layers[1].Name = "top";
    Control().Document(engineDocument)->Layers[1].TypeName = "Top";

    std::array<int32_t, 1001> off{}, clear{};
    std::array<int32_t, 501> lock{};
    uint8_t changed = 0;
    struct Case {
        const char* name;
        bool confirm;
        int32_t result;
        bool modified;
    };
    // Cancel has to come first: both cases share one document, and once OK has marked it modified,
    // a cancel that wrongly did the same could not be told apart.
    const Case cases[] = {{"cancel", false, 0, false}, {"ok", true, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Names the document that OK is to mark, before the dialog runs.
        assign(1); // the module's first document
        driver.answer("Layers Table", [&](ui::driver::Form& f) { c.confirm ? f.ok() : f.cancel(); });
        EXPECT_EQ(run(off.data(), lock.data(), clear.data(), &changed), c.result);
        EXPECT_EQ(document->GetModified() != 0, c.modified);
    }
    // An answer that went wrong inside the dialog is collected by the driver, so it is checked
    // here.
    EXPECT_TRUE(driver.failures().empty());
}

} // namespace
