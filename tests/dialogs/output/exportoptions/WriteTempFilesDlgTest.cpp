// The output files dialog as a user works it: which rows it shows, how rows are checked,
// renamed and given a new extension, the folder, and what goes back to the engine.
#include "fixtures/DialogEngineTest.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/driver/TreeListActions.h"
#include "platform/win/FileSystem.h"

#include <gtest/gtest.h>

// Drives the output files dialog as a scripted user and compares what that user saw with what the
// engine's document holds afterwards. SetUp fills the document; a test queues an answer under a
// dialog's caption or class name and then calls the exported function, during which the answer
// acts on the open dialog. Answers must therefore be queued before the call, and checks on the
// document follow it. The function returns 1 after OK and 0 after Cancel.
extern "C" int32_t QUILLON_RunWriteTempFilesDialog(int32_t Document, uint8_t Kind);

namespace {

using ui::driver::Form;
using Names = std::vector<std::string>;

class WriteTempFilesDlg : public DialogUserTest {
protected:
    // The three lists run parallel: one index is one file. Entry 3 is empty in all of them and
    // entry 0 gets no row although it has a name, so rows 0 to 3 stand for entries 1, 2, 4 and 5.
    // The tests of the hand-back rely on a row's number differing from its entry's.
    void SetUp() override {
        DialogUserTest::SetUp();
        camvyro::TOutputFiles& files = Document().OutputFiles;
        files.Header = "Gerber File(s):";
        files.Folder = "C:\\OLD\\";
        files.Lists[0] = {"zero", "top.gbr", "bottom.gbr", "", "drill.gbr.bak", "readme"};
        files.Lists[1] = {"", "top.art", "bot.art", "", "drill.art", "read.me"};
        files.Lists[2] = {"", "Top", "Bottom", "", "Drill Top", "Other"};
    }
    Names OutputNames() { return Document().OutputFiles.Lists[0]; }
    static ui::packs::TdxTreeList& List(Form& f) { return ui::driver::findTreeList(f, "FilesList"); }
    static Names Rows(Form& f) {
        Names rows;
        for (int32_t row = 0; row < List(f).Count(); ++row) rows.push_back(List(f).Items(row)->Text());
        return rows;
    }
    static bool RowChecked(Form& f, int32_t row) { return List(f).Items(row)->StateIndex == 2; }
    static ui::TMenuItem& MenuItem(Form& f, const char* caption) {
        return *static_cast<ui::TPopupMenu*>(f.form().FindComponent("FilesMenu"))->Items()->Find(caption);
    }
    // Double-clicking opens the editor in the row with the given text. For an empty name there is
    // nothing to type, so Del clears the text instead; Enter ends the edit.
    static void Rename(Form& f, const char* row, const char* name) {
        ui::driver::doubleClickNode(f, "FilesList", row);
        if (*name)
            f.type("FilesListEditor", name);
        else
            f.press("Del");
        f.enter();
    }
};

TEST_F(WriteTempFilesDlg, ShowsTheNamedEntriesAndHandsTheRowsBackToTheirEntries) {
    driver.answer("Write Gerber(s)", [](Form& f) {
        EXPECT_EQ(List(f).Columns(0).Caption, "Gerber File(s):");
        EXPECT_EQ(List(f).Columns(1).Caption, "Original Name:");
        EXPECT_EQ(Rows(f), (Names{"top.gbr", "bottom.gbr", "drill.gbr.bak", "readme"}));
        // Row 2 is entry 4, as entry 3 has no name, so the other columns must come from index 4 of
        // their lists.
        EXPECT_EQ(List(f).Items(2)->Strings(1), "drill.art");
        EXPECT_EQ(List(f).Items(2)->Strings(2), "Drill Top");
        for (int32_t row = 0; row < 4; ++row) EXPECT_TRUE(RowChecked(f, row));
        EXPECT_EQ(f.find("FolderEdt").Text(), win::GetCurrentDirectory() + "\\");
        EXPECT_TRUE(f.find("OKBtn").Enabled());
        ui::driver::clickNode(f, "FilesList", "bottom.gbr", ui::packs::htStateIcon);
        EXPECT_FALSE(RowChecked(f, 1));
        Rename(f, "readme", "notes.txt");
        f.type("FolderEdt", "D:\\OUT");
        f.ok();
    });
    ASSERT_EQ(QUILLON_RunWriteTempFilesDialog(document, 0), 1);
    // The unchecked bottom.gbr comes back as an empty string in entry 2 and the renamed row lands
    // in entry 5, while entry 0, which had no row, keeps its text.
    EXPECT_EQ(OutputNames(), (Names{"zero", "top.gbr", "", "", "drill.gbr.bak", "notes.txt"}));
    // Leaving the folder field after a change ends it with a separator.
    EXPECT_EQ(Document().OutputFiles.Folder, "D:\\OUT\\");
    EXPECT_EQ(Document().OutputFiles.Header, "Gerber File(s):");
}

TEST_F(WriteTempFilesDlg, AnEmptyNameKeepsOkDisabledUntilItIsFilledIn) {
    driver.answer("TWriteTempFilesDlg", [](Form& f) {
        Rename(f, "top.gbr", "");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        f.press("Down"); // the keys do not offer OK while a name is empty
        // Down has moved to bottom.gbr and Space unchecks it, which is why entry 2 comes back
        // empty at the end.
        f.press("Space");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        ui::driver::clickNode(f, "FilesList", "bottom.gbr");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        ui::driver::doubleClickNode(f, "FilesList", "");
        f.type("FilesListEditor", "top.pho");
        f.enter();
        EXPECT_TRUE(f.find("OKBtn").Enabled());
        f.ok();
    });
    ASSERT_EQ(QUILLON_RunWriteTempFilesDialog(document, 0), 1);
    EXPECT_EQ(OutputNames(), (Names{"zero", "top.pho", "", "", "drill.gbr.bak", "readme"}));
}

TEST_F(WriteTempFilesDlg, TheKeysAndThePopupMenuCheckRows) {
    driver.answer("TWriteTempFilesDlg", [](Form& f) {
        ui::driver::clickNode(f, "FilesList", "top.gbr");
        f.press("Up"); // not past the first row
        f.press("Space");
        EXPECT_FALSE(RowChecked(f, 0));
        // Three of these reach row 3 from row 0. The fourth has nowhere to go, so Space must
        // uncheck readme and not a row reached by wrapping round.
        f.press("Down");
        f.press("Down");
        f.press("Down");
        f.press("Down"); // not past the last row
        f.press("Space");
        EXPECT_FALSE(RowChecked(f, 3));
        ui::driver::clickNode(f, "FilesList", "bottom.gbr", ui::packs::htLabel, 0, ui::mbRight);
        // The Write item carries the check mark of the row that was right-clicked, and choosing it
        // turns that row's check over.
        EXPECT_TRUE(MenuItem(f, "Write").Checked());
        f.chooseMenu("Write");
        EXPECT_FALSE(RowChecked(f, 1));
        ui::driver::clickNode(f, "FilesList", "readme", ui::packs::htLabel, 0, ui::mbRight);
        EXPECT_FALSE(MenuItem(f, "Write").Checked());
        // Just drill.gbr.bak is still checked by now. Once it is cleared too there is nothing to
        // write, so OK is disabled.
        f.chooseMenu("Deselect All...");
        EXPECT_FALSE(f.find("OKBtn").Enabled());
        ui::driver::clickNode(f, "FilesList", "readme", ui::packs::htLabel, 0, ui::mbRight);
        f.chooseMenu("Select All...");
        EXPECT_TRUE(f.find("OKBtn").Enabled());
        EXPECT_TRUE(MenuItem(f, "Write").Checked());
        ui::driver::clickNode(f, "FilesList", "drill.gbr.bak", ui::packs::htLabel, 0, ui::mbRight);
        f.chooseMenu("Write");
        f.ok();
    });
    ASSERT_EQ(QUILLON_RunWriteTempFilesDialog(document, 0), 1);
    EXPECT_EQ(OutputNames(), (Names{"zero", "top.gbr", "bottom.gbr", "", "", "readme"}));
}

TEST_F(WriteTempFilesDlg, FileExtensionsReplaceEverythingAfterTheFirstDot) {
    // The stored extension is in upper case and the box offers it in lower case. The one typed
    // there changes the rows but is not stored, as the last check shows.
    Settings().WriteString("GerbExAdvanced", "Extension", "GBX");
    driver.answer("TWriteTempFilesDlg", [](Form& f) {
        ui::driver::clickNode(f, "FilesList", "top.gbr", ui::packs::htLabel, 0, ui::mbRight);
        f.chooseMenu("File Extensions...");
        // The name drill.gbr.bak loses both its extensions, and readme, which has no dot, stays as
        // it is.
        EXPECT_EQ(Rows(f), (Names{"top.pho", "bottom.pho", "drill.pho", "readme"}));
        f.ok();
    });
    driver.answer("TEditAskBoxDlg", [](Form& f) {
        EXPECT_EQ(f.find("PromptLbl").Caption(), "Enter New File Extension\n(3 Characters Max):");
        EXPECT_EQ(f.find("Edit1").Text(), "gbx");
        f.type("Edit1", "pho");
        f.ok();
    });
    ASSERT_EQ(QUILLON_RunWriteTempFilesDialog(document, 0), 1);
    EXPECT_EQ(OutputNames(), (Names{"zero", "top.pho", "bottom.pho", "", "drill.pho", "readme"}));
    EXPECT_EQ(Settings().ReadString("GerbExAdvanced", "Extension", ""), "GBX");
}

TEST_F(WriteTempFilesDlg, OdbOutputHasNoFileExtensionsAndTheCaptionFollowsTheKind) {
    driver.answer("Write ODB++", [](Form& f) {
        EXPECT_FALSE(MenuItem(f, "File Extensions...").Enabled());
        f.ok();
    });
    driver.answer("Write Netlist Report", [](Form& f) {
        EXPECT_TRUE(MenuItem(f, "File Extensions...").Enabled());
        f.cancel();
    });
    EXPECT_EQ(QUILLON_RunWriteTempFilesDialog(document, 1), 1);
    EXPECT_EQ(QUILLON_RunWriteTempFilesDialog(document, 10), 0);
}

TEST_F(WriteTempFilesDlg, TheFolderButtonTakesTheChosenFolderWithASeparator) {
    const std::string folder = Path("out");
    ASSERT_TRUE(win::CreateDirectory(folder));
    driver.answer("TWriteTempFilesDlg", [&](Form& f) {
        f.type("FolderEdt", folder);
        f.click("...");
        EXPECT_EQ(f.find("FolderEdt").Text(), folder + "\\");
        f.click("...");
        EXPECT_EQ(f.find("FolderEdt").Text(), folder + "\\");
        f.ok();
    });
    // Two answers wait under one name and are used in the order queued: the first click accepts
    // the folder, the second cancels, and the field ends with a single separator both times.
    driver.answer("TGetDirectoryDialog", [](Form& f) { f.ok(); });
    driver.answer("TGetDirectoryDialog", [](Form& f) { f.cancel(); });
    ASSERT_EQ(QUILLON_RunWriteTempFilesDialog(document, 0), 1);
    EXPECT_EQ(Document().OutputFiles.Folder, folder + "\\");
}

TEST_F(WriteTempFilesDlg, CancelHandsNothingBack) {
    driver.answer("TWriteTempFilesDlg", [](Form& f) {
        f.press("Space");
        f.type("FolderEdt", "X:\\");
        f.cancel();
    });
    Control().ClearLog();
    EXPECT_EQ(QUILLON_RunWriteTempFilesDialog(document, 0), 0);
    for (const camvyro::TLogCall& call : Control().Calls())
        if (call.Name != "CAMAPI_QueryListSize") {
            EXPECT_EQ(call.Arguments.at(0).Integer, 1) << call.Name;
        }
    EXPECT_EQ(Document().OutputFiles.Folder, "C:\\OLD\\");
}

} // namespace
