// A DXF import in the engine: the drawing's tables as the import dialog reads them, and the
// files an import refuses.
#include "TempFolder.h"
#include "fixtures/EngineStandIn.h"
#include "platform/camvyro/DxfImportInterface.h"
#include "platform/win/WinTypes.h"

#include <vector>

namespace {

// Imports drawings through the engine's single-file import command and reads their layer, block
// and style tables back by name. SetUp binds a plug-in that offers just the error box, opens a
// window and keeps its handle for Import. Table asks for one table of the last drawing read, and
// refusals arrive in the shared Errors list.
const std::string kFixtures = PROJECT_SOURCE_ROOT "/tests/fixtures/dxf/";

// Lives outside the fixture because ShowError is handed over as a plain function pointer and
// cannot reach a test object. SetUp empties it for every test.
std::vector<std::string> Errors;
void ShowError(char* text) {
    Errors.emplace_back(text);
}

class EngineDxfImport : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Errors.clear();
        // Any other plug-in entry resolves to null, so nothing else can be called back here.
        Control().BindPlugin([](std::string_view name) -> void* {
            return name == "SERVERAPI_ShowError" ? reinterpret_cast<void*>(&ShowError) : nullptr;
        });
        DllApi::CreateServerWindow(100);
        int32_t view = 0;
        CAMApi::CAMAPI_GetCurrentDocHandle(document);
        CAMApi::CAMAPI_GetCurrentViewHandle(view);
        window = DllApi::GetWindowForView(view);
    }
    static std::string Table(const char* name) {
        std::string table = name;
        // The buffer starts full of x, so a missing terminator or an untouched buffer shows up as
        // wrong text, even where an empty table is expected.
        std::vector<char> text(camvyro::kDxfTableBufferSize, 'x');
        CAMApi::CAMAPI_DxfReadTable(table.data(), text.data());
        return std::string(text.data());
    }
    void Import(const std::string& path) {
        std::string file = path;
        // Pads the path with zero characters to the full MAX_PATH buffer, which also terminates
        // it.
        file.resize(win::MAX_PATH);
        DllApi::My_ID_FILE_IMPORT_SINGLEFILE(window, file.data());
    }

    TTempFolder folder;
    int32_t document = 0, window = 0;
};

TEST_F(EngineDxfImport, AnImportedDrawingsTablesAreReadByName) {
    EXPECT_EQ(Table(camvyro::kDxfLayerTable), "") << "no drawing yet";
    Import(kFixtures + "three-layers.dxf");
    EXPECT_TRUE(Errors.empty());
    // The names are neither sorted nor changed in case: b comes before A.
    EXPECT_EQ(Table(camvyro::kDxfLayerTable), "b<NEXT>A<NEXT>c");
    EXPECT_EQ(Table(camvyro::kDxfBlockTable), "PAD60");
    EXPECT_EQ(Table(camvyro::kDxfStyleTable), "STANDARD<NEXT>ROMANS");
    EXPECT_EQ(Table("layertable"), "");
    EXPECT_FALSE(Control().Document(document)->Layers[1].InUse()) << "a drawing is no Gerber layer";
}

TEST_F(EngineDxfImport, ATableLongerThanTheBufferEndsWithTheLastWholeEntry) {
    std::string dxf = "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n";
    std::vector<std::string> names;
    // Each name is 17 characters, and starting at 1000 keeps them equally long. With the
    // 6-character separator, 300 names make 17 + 299 * 23 = 6894 characters.
    for (int i = 0; i < 300; ++i) {
        names.push_back("Layer number " + std::to_string(1000 + i));
        dxf += "0\nLAYER\n2\n" + names.back() + "\n70\n0\n62\n7\n";
    }
    dxf += "0\nENDTAB\n0\nENDSEC\n0\nEOF\n";
    // An empty answer means the drawing was read.
    ASSERT_EQ(Control().ReadDxfDrawing(folder.Write("wide.dxf", dxf)), "");
    const std::string text = Table(camvyro::kDxfLayerTable);
    EXPECT_LE(text.size(), camvyro::kDxfTableBufferSize - 1);
    std::string whole;
    for (const std::string& name : names) {
        const std::string next = (whole.empty() ? "" : "<NEXT>") + name;
        // An entry counts only if it fits together with the terminator, hence the comparison with
        // >= on the buffer size.
        if (whole.size() + next.size() >= camvyro::kDxfTableBufferSize) break;
        whole += next;
    }
    EXPECT_EQ(text, whole);
}

TEST_F(EngineDxfImport, ADwgDrawingIsRefusedWithAMessageAndNothingChanges) {
    Import(kFixtures + "three-layers.dxf");
    // The length is given explicitly because the text ends in two zero characters, which a plain C
    // string would lose.
    const std::string dwg = folder.Write("board.dwg", std::string("AC1032\0\0", 8));
    Import(dwg);
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Errors[0],
              "Cannot import " + dwg +
                  ": DWG drawings are not read (a closed binary format). Save the drawing as DXF in "
                  "its CAD program and import the DXF file.");
    EXPECT_EQ(Table(camvyro::kDxfLayerTable), "b<NEXT>A<NEXT>c") << "the last drawing read stays";
}

} // namespace
