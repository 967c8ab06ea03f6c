// The dialogs-library and import-library bindings, through the platform's modules: the
// dialogs library is an in-process module with its three exports, the import library the real
// stand-in beside the tests.
#include "platform/win/Modules.h"
#include "server/LoadTresselPCBLib.h"
#include "server/QuillonApi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace plotwise;

namespace {

// Has to stand before the two paths below: strings at namespace level are initialized in the order
// of their definition, and both are built from this one.
const std::string kBinFolder = PROJECT_BIN_DIR "/";
const std::string kDialogsPath = kBinFolder + "Quillon.dll";
const std::string kImportPath = kBinFolder + "LoadTressel2CAM.dll";

// Where the fake export leaves the handle it was given. It starts at 0 in each test, so 0 later on
// means that no call arrived.
int32_t assignedDocument = 0;
// Answers the sum, so that 2 and 3 give 5, which cannot be mistaken for the 0 of a wrapper with
// nothing bound.
int32_t RunColorSelectDialog(int32_t x, int32_t y) {
    return x + y;
}
// Writes into the caller's own buffer, which shows that the wrapper passes the buffer itself and
// not a copy.
int32_t RunEditAskBoxDialog(char*, char* value, int32_t kind) {
    value[0] = 'X';
    return kind;
}
void AssignDocumentHandle(int32_t document) {
    assignedDocument = document;
}

class LibraryBindings : public ::testing::Test {
protected:
    // Only the dialogs library is registered. The import library is left to be loaded from its
    // file, unless a test registers a module under its path.
    void SetUp() override {
        assignedDocument = 0;
        win::testing::RegisterModule(
            kDialogsPath, {{"QUILLON_RunColorSelectDialog", reinterpret_cast<void*>(&RunColorSelectDialog)},
                           {"QUILLON_RunEditAskBoxDialog", reinterpret_cast<void*>(&RunEditAskBoxDialog)},
                           {"QUILLON_AssignDocumentHandle", reinterpret_cast<void*>(&AssignDocumentHandle)}});
    }
    // Runs after tests that have released a library already and after tests that never bound it,
    // so both releases have to put up with having nothing to do. The environment variable belongs
    // to the whole process and would make imports in later tests fail.
    void TearDown() override {
        QuillonApi::ReleaseQuillonApi();
        LoadTresselPCBLib::ReleaseTresselImport();
        win::testing::ClearModules();
        unsetenv("LOADTRESSEL_FAIL");
    }
};

TEST_F(LibraryBindings, TheDialogsLibraryLoadedHereIsReleasedAtUnload) {
    QuillonApi::BindQuillonApi();
    EXPECT_EQ(QuillonApi::QUILLON_RunColorSelectDialog(2, 3), 5);
    char value[256] = "old";
    EXPECT_EQ(QuillonApi::QUILLON_RunEditAskBoxDialog(const_cast<char*>("Name"), value, 1), 1);
    // Only the first character was overwritten: "old" became "Xld".
    EXPECT_STREQ(value, "Xld");
    QuillonApi::QUILLON_AssignDocumentHandle(9);
    EXPECT_EQ(assignedDocument, 9);
    QuillonApi::ReleaseQuillonApi();
    EXPECT_FALSE(win::testing::IsLoaded(kDialogsPath));
    // After the release the wrapper answers 0 instead of calling into a library that is gone.
    EXPECT_EQ(QuillonApi::QUILLON_RunColorSelectDialog(2, 3), 0);
}

TEST_F(LibraryBindings, ADialogsLibraryFoundLoadedIsLeftLoaded) {
    // The platform holds the library before the binding looks for it. The load count staying at 1
    // below shows that the binding used that copy and did not load its own, so it has none to
    // free.
    const win::HMODULE platformCopy = win::LoadLibrary(kDialogsPath);
    ASSERT_NE(platformCopy, 0);
    QuillonApi::BindQuillonApi();
    EXPECT_EQ(win::testing::LoadCount(kDialogsPath), 1);
    QuillonApi::ReleaseQuillonApi();
    EXPECT_TRUE(win::testing::IsLoaded(kDialogsPath));
    // The test gives back the copy it loaded itself; the release above must not have done so.
    win::FreeLibrary(platformCopy);
}

TEST_F(LibraryBindings, WithoutTheDialogsExportsEveryWrapperAnswersZero) {
    // Registers the path again with no exports. The library can still be loaded, but none of its
    // functions is found, and buffer and handle stay as they were.
    win::testing::RegisterModule(kDialogsPath, {});
    QuillonApi::BindQuillonApi();
    char value[256] = "old";
    EXPECT_EQ(QuillonApi::QUILLON_RunEditAskBoxDialog(const_cast<char*>("Name"), value, 1), 0);
    EXPECT_STREQ(value, "old");
    QuillonApi::QUILLON_AssignDocumentHandle(9);
    EXPECT_EQ(assignedDocument, 0);
}

TEST_F(LibraryBindings, EachImportLoadsAndReleasesTheImportLibrary) {
    // The round is also the expected total: after the second import there are two loads and two
    // frees. A binding kept from the first round would leave the load count at 1.
    for (int import = 1; import <= 2; ++import) {
        LoadTresselPCBLib::BindTresselImport();
        int32_t value = 0;
        EXPECT_EQ(LoadTresselPCBLib::ImportFileIntoPlotwise("board.zen", &value), 1);
        LoadTresselPCBLib::ReleaseTresselImport();
        EXPECT_FALSE(win::testing::IsLoaded(kImportPath));
        EXPECT_EQ(win::testing::LoadCount(kImportPath), import);
        EXPECT_EQ(win::testing::FreeCount(kImportPath), import);
    }
}

TEST_F(LibraryBindings, AFailedOrImpossibleImportAnswersZero) {
    // Makes the library's import fail, which comes back as 0. The second half gets the same 0 for
    // another reason: the library loads but has no function to call.
    setenv("LOADTRESSEL_FAIL", "1", 1);
    LoadTresselPCBLib::BindTresselImport();
    int32_t value = 0;
    EXPECT_EQ(LoadTresselPCBLib::ImportFileIntoPlotwise("board.zen", &value), 0);
    LoadTresselPCBLib::ReleaseTresselImport();

    win::testing::RegisterModule(kImportPath, {}); // a library without the export
    LoadTresselPCBLib::BindTresselImport();
    EXPECT_EQ(LoadTresselPCBLib::ImportFileIntoPlotwise("board.zen", &value), 0);
    LoadTresselPCBLib::ReleaseTresselImport();
    EXPECT_FALSE(win::testing::IsLoaded(kImportPath));
}

} // namespace
