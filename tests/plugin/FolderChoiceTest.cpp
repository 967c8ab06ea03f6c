// The folder the engine asks the user for, chosen in the class library's folder dialog.
#include "fixtures/PlotwiseSession.h"
#include "platform/ui/Edit.h"
#include "platform/win/FileSystem.h"

#include <cstring>

namespace {

using TSelectDirectory = int32_t (*)(char* buffer);

class FolderChoice : public PlotwiseSession {};

TEST_F(FolderChoice, TheChosenFolderFillsTheBufferAndCancelLeavesItAsItWas) {
    auto selectDirectory = Export<TSelectDirectory>("SERVERAPI_SelectDirectory");
    ASSERT_NE(selectDirectory, nullptr);
    const std::string folder = Path("output");
    std::string startFolder;
    // The answer runs while selectDirectory has its dialog open. The starting folder is copied out
    // here, because the form can be read only during that time.
    Driver.answer("TSelectDirDlg", [&](ui::driver::Form& form) {
        startFolder = static_cast<ui::TEdit&>(form.find("DirEdit")).Text();
        // Emptied first, so that the typed text is the whole content and not added to the starting
        // folder.
        form.find("DirEdit").SetText("");
        form.type("DirEdit", folder);
        form.ok();
    });
    char buffer[256] = "unchanged";
    EXPECT_EQ(selectDirectory(buffer), 1);
    EXPECT_STREQ(buffer, folder.c_str());
    EXPECT_EQ(startFolder, win::GetCurrentDirectory());

    // This answer names the dialog by another text than the first one did. That no answer is left
    // at the end shows both found it.
    Driver.answer("Select Directory", [](ui::driver::Form& form) { form.cancel(); });
    // The first call wrote the chosen folder here, so the marker is put back before the cancelled
    // call.
    std::strcpy(buffer, "unchanged");
    EXPECT_EQ(selectDirectory(buffer), 0);
    EXPECT_STREQ(buffer, "unchanged");
    EXPECT_TRUE(Driver.unusedAnswers().empty());
}

TEST_F(FolderChoice, AFolderLongerThanTheBufferIsCutToFit) {
    auto selectDirectory = Export<TSelectDirectory>("SERVERAPI_SelectDirectory");
    const std::string longFolder(300, 'f');
    Driver.answer("TSelectDirDlg", [&](ui::driver::Form& form) {
        form.find("DirEdit").SetText(longFolder);
        form.ok();
    });
    char buffer[260];
    // Marks every byte, so that a write past the limit shows. Of the 300 characters 255 are kept
    // and the terminator takes index 255, which makes index 256 the first byte that has to stay
    // 'x'.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(selectDirectory(buffer), 1);
    EXPECT_EQ(std::strlen(buffer), 255u);
    EXPECT_EQ(buffer[256], 'x');
}

} // namespace
