// render_dialogs as a user runs it: a picture of every form of the catalogue and a page that
// shows each picture once; a folder it cannot write into fails the run.
#include "tools/formshots/FormCatalogue.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

using namespace formshots;

namespace {

// A picture of the class itself, or of one of its tabs.
bool Pictured(const std::set<std::string>& pictures, const std::string& className) {
    // A tab's picture has a hyphen right after the class name. Without that check
    // TTextDlgOther.png would count as a picture of TTextDlg.
    for (const std::string& name : pictures)
        if (name == className + ".png" || name.rfind(className + "-", 0) == 0) return true;
    return false;
}

// Gives each test a new folder of its own and removes it afterwards with all that the program
// wrote there.
class RenderDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and Root
        // can only be taken from it after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "render-dialogs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Root = pattern;
    }
    void TearDown() override {
        // With an error code a failed removal is ignored instead of throwing out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(Root, ignored);
    }

    // The program's exit status, its output kept in Root/output.
    int Run(const std::string& arguments) {
        const std::string command = std::string(PROJECT_BIN_DIR "/render_dialogs ") + arguments + " > " +
                                    (Root / "output").string() + " 2>&1";
        // std::system returns a wait status, not the exit code, so the code has to be unpacked. A
        // run that did not exit normally gives -1, which matches no expected status.
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static std::string Text(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path Root;
};

TEST_F(RenderDialogs, WritesAPictureOfEveryFormAndAPageShowingEachOnce) {
    const std::filesystem::path folder = Root / "pictures";
    // The folder does not exist yet, so the run also has to create it.
    ASSERT_EQ(Run(folder.string()), 0) << Text(Root / "output");
    const std::string page = Text(folder / "index.html");
    std::set<std::string> pictures;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".png") continue;
        const std::string name = file.path().filename().string();
        pictures.insert(name);
        EXPECT_EQ(Text(file.path()).substr(0, 8), "\x89PNG\r\n\x1a\n") << name;
        const std::string reference = "src=\"" + name + "\"";
        EXPECT_NE(page.find(reference), std::string::npos) << name << " is not on the page";
        // The first and the last place found are the same only if the name occurs once. The quotes
        // in reference keep a longer file name from matching.
        EXPECT_EQ(page.find(reference), page.rfind(reference)) << name << " is on the page twice";
    }
    for (const TFormEntry& entry : FormCatalogue())
        EXPECT_TRUE(Pictured(pictures, entry.ClassName)) << "no picture of " << entry.ClassName;
}

TEST_F(RenderDialogs, FailsWhereItCannotWrite) {
    // A plain file where a folder is needed makes the write fail whatever rights the user has.
    std::ofstream(Root / "file") << "not a folder";
    struct Case {
        const char* name;
        std::string arguments;
        int status;
    };
    // A folder that cannot be written ends the run with 1, a second folder on the command line
    // with 2.
    const Case cases[] = {
        {"folder below a file", (Root / "file" / "pictures").string(), 1},
        {"two folders", (Root / "a").string() + " " + (Root / "b").string(), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.arguments), c.status);
        // Each run overwrites the output file, so this reads the current case's message.
        EXPECT_NE(Text(Root / "output").find("render_dialogs"), std::string::npos);
    }
}

} // namespace
