// Where the bindings find the engine: beside their own module, already loaded or loaded there,
// never by a bare name; and what each binding does at unload.
#include "binding/EngineLibrary.h"
#include "fixtures/EngineStandIn.h"
#include "platform/win/Modules.h"

#include <filesystem>
#include <unistd.h>

namespace {

const std::string kEngineBesideUs = PROJECT_BIN_DIR "/CAMVyro.dll";

// The host's folder answer for the tests that give one.
std::string hostFolder;
// The callback has no context argument, so its answer travels through hostFolder, which a test
// must set before binding. The path passed in is ignored, and the copy is bounded by the buffer
// size agreed with the host.
void HostExtractFileDir(const char*, char* folder) {
    win::CopyToBuffer(folder, kHostPathBufferSize, hostFolder);
}

class EngineLibrary : public ::testing::Test {
protected:
    // The engine member is constructed before SetUp runs, so releasing here gives every test an
    // unbound start. Without it the first BindCAMApi would find itself bound already and load
    // nothing.
    void SetUp() override {
        ASSERT_TRUE(engine.Loaded());
        CAMApi::ReleaseCAMApi();
        win::testing::ClearModules();
    }
    // The binding is released first, while its module is still registered. Resetting the callback
    // matters as much: a folder left from one test would send the next one away from
    // kEngineBesideUs.
    void TearDown() override {
        CAMApi::ReleaseCAMApi();
        SetExtractFileDirFromPath(nullptr);
        win::testing::ClearModules();
        TEngineStandIn::Unbind();
    }
    // The engine as a module of the platform at path, less the entries made unavailable.
    void RegisterEngine(const std::string& path) {
        win::testing::RegisterModule(path, engine.Control().Exports());
    }
    // An unbound wrapper yields 0 here, which is how a test tells that a release took effect.
    static int32_t CurrentDocument() {
        int32_t document = 0;
        CAMApi::CAMAPI_GetCurrentDocHandle(document);
        return document;
    }

    TEngineStandIn engine;
};

TEST_F(EngineLibrary, TheFolderIsTheModulesOwnUpperCased) {
    // Only ASCII letters are raised, so the bytes of the ä pass through unchanged.
    EXPECT_EQ(UpperCaseAscii("/tmp/Build-ä/x.so"), "/TMP/BUILD-ä/X.SO");
    // The address of a function identifies the module that contains it. The folder comes back with
    // its trailing slash, which is why one is added to the canonical path.
    const std::string folder = ModuleFolder(reinterpret_cast<const void*>(&CAMApi::BindCAMApi));
    EXPECT_EQ(folder, UpperCaseAscii(std::filesystem::canonical(PROJECT_BIN_DIR).string() + "/"));
}

TEST_F(EngineLibrary, TheDataBindingLoadsTheEngineAndFreesItOnlyThen) {
    RegisterEngine(kEngineBesideUs);
    const int32_t document = engine.Control().CreateDocument();
    CAMApi::BindCAMApi();
    // The binding works with an upper-cased folder while the module was registered in mixed case,
    // so finding it depends on module paths being matched without regard to case.
    EXPECT_TRUE(win::testing::IsLoaded(kEngineBesideUs));
    EXPECT_EQ(CAMApi::LibraryFolder(),
              UpperCaseAscii(std::filesystem::canonical(PROJECT_BIN_DIR).string() + "/"));
    // Getting back the handle created above shows that the wrapper reaches the registered engine
    // and does not merely default.
    EXPECT_EQ(CurrentDocument(), document);
    CAMApi::BindCAMApi(); // bound already: nothing is loaded again
    EXPECT_EQ(win::testing::LoadCount(kEngineBesideUs), 1);

    DllApi::BindDllApi(); // finds it loaded
    DllApi::BindDllApi();
    EXPECT_EQ(win::testing::LoadCount(kEngineBesideUs), 1);
    CAMApi::ReleaseCAMApi();
    // One load is paired with one free. The second binding found the engine loaded and took no
    // share in it, so this release unloads the module although DllApi is bound too.
    EXPECT_EQ(win::testing::FreeCount(kEngineBesideUs), 1);
    EXPECT_FALSE(win::testing::IsLoaded(kEngineBesideUs));
    EXPECT_EQ(CurrentDocument(), 0);
}

TEST_F(EngineLibrary, AnEngineLoadedBeforeTheBindingIsLeftLoaded) {
    RegisterEngine(kEngineBesideUs);
    // The test itself loads the engine here, so the binding is not the owner of that load: binding
    // adds none to the count and releasing frees none.
    const win::HMODULE platformCopy = win::LoadLibrary(kEngineBesideUs);
    ASSERT_NE(platformCopy, 0);
    CAMApi::BindCAMApi();
    CAMApi::ReleaseCAMApi();
    EXPECT_EQ(win::testing::LoadCount(kEngineBesideUs), 1);
    EXPECT_EQ(win::testing::FreeCount(kEngineBesideUs), 0);
    EXPECT_TRUE(win::testing::IsLoaded(kEngineBesideUs));
    // Balances the load made by the test, which the binding left alone.
    win::FreeLibrary(platformCopy);
}

TEST_F(EngineLibrary, AMissingEntryDefaultsAloneAndTheRestWork) {
    engine.Control().SetUnavailable("CAMAPI_GetTopLayer", true);
    RegisterEngine(kEngineBesideUs);
    const int32_t document = engine.Control().CreateDocument();
    engine.Control().Document(document)->Layers[4].Name = "top";
    CAMApi::BindCAMApi();
    // The 1 is the default for the hidden entry. The next lookup still goes to the engine and
    // finds layer 4, the one given a name.
    EXPECT_EQ(CAMApi::CAMAPI_GetTopLayer(document, 0), 1);
    EXPECT_EQ(CAMApi::CAMAPI_GetNextValidLayer(document, 0, 1), 4);
}

TEST_F(EngineLibrary, TheHostsFolderIsUsedUpperCased) {
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("camvyro-host-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // No DLL file is written to the folder; the engine exists there only as a registered module.
    RegisterEngine((folder / "CAMVyro.dll").string());
    hostFolder = folder.string() + "/";
    SetExtractFileDirFromPath(&HostExtractFileDir);
    CAMApi::BindCAMApi();
    EXPECT_TRUE(win::testing::IsLoaded((folder / "CAMVyro.dll").string()));
    EXPECT_EQ(win::testing::LoadCount(kEngineBesideUs), 0);
    std::filesystem::remove_all(folder);
}

TEST_F(EngineLibrary, WithoutAnEngineOneLineSaysSoAndEveryWrapperDefaults) {
    struct Case {
        const char* name;
        std::string folder;
    };
    const Case cases[] = {
        {"empty folder",
         (std::filesystem::temp_directory_path() / ("camvyro-none-" + std::to_string(getpid()))).string() +
             "/"},
        {"no folder: a bare name is never searched", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.folder.empty()) std::filesystem::create_directories(c.folder);
        hostFolder = c.folder;
        SetExtractFileDirFromPath(&HostExtractFileDir);
        testing::internal::CaptureStderr();
        CAMApi::BindCAMApi();
        // The capture surrounds the bind alone, so the single newline counted below means that a
        // failed load reports one line, not one for each entry.
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("CAMVyro.dll could not be loaded"), std::string::npos);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
        EXPECT_EQ(win::testing::LoadCount("CAMVyro.dll"), 0);
        // Defaults differ by wrapper: a database counts as empty with 1, while a net count that
        // cannot be had is -1.
        EXPECT_EQ(CAMApi::CAMAPI_IsEmptyDatabase(1), 1);
        EXPECT_EQ(CAMApi::CAMAPI_CountNets(1), -1);
        // Ends the failed binding so that the next case makes a fresh attempt with its own folder.
        CAMApi::ReleaseCAMApi();
        if (!c.folder.empty()) std::filesystem::remove_all(c.folder);
    }
}

} // namespace
