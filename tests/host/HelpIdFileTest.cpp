/*
 * Checks how a help key becomes a number by way of id files, including redirects that move the
 * search to another module's help. The fixture writes real files and installs a fake client, whose
 * table of process names supplies the module file for a redirect. FindHelpId changes the file name
 * passed to it when a redirect succeeds, so the table test hands in a fresh copy for each key
 * while sharing one map.
 */
#include "host/HelpIdFile.h"
#include "fixtures/FakeClient.h"
#include "host/HostClient.h"
#include "host/HostModule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace host;

namespace {

// Help files beside the test program, as the platform keeps them beside its executable.
class HelpIds : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(HelpFolder());
        SetClient(Client.get());
    }
    void TearDown() override {
        SetClient(nullptr);
        for (const std::string& file : Written_) std::filesystem::remove(file);
    }
    static std::string HelpFolder() { return HostFolder() + "Help/"; }
    std::string Write(const std::string& name, const std::string& text) {
        std::string path = HelpFolder() + name;
        // Binary mode keeps the line ends exactly as given, so the mix of "\r\n" and "\n" reaches
        // the parser on every platform. The temporary stream closes before the path is returned.
        std::ofstream(path, std::ios::binary) << text;
        Written_.push_back(path);
        return path;
    }
    // A help file and its id file for a module of that name.
    std::string WriteModuleHelp(const std::string& module, const std::string& ids) {
        Write(module + ".id", ids);
        // The help file can stay empty: the numbers come from the id file, and these lookups need
        // only its name and presence.
        return Write(module + ".hlp", "");
    }

    win::TInterfacePtr<host::testing::TFakeClient> Client =
        win::CreateInterfaced<host::testing::TFakeClient>();

private:
    std::vector<std::string> Written_;
};

} // namespace

TEST_F(HelpIds, LinesGiveNumbersOrRedirects) {
    // Each line covers one rule. Of two equal keys the first wins, so Dlg_Options is 120 and not
    // 5; a line without an equals sign and a value that is no number both give 0.
    std::string helpFile = WriteModuleHelp("HostSdkForms", "Dlg_Options=120\r\n"
                                                           "Dlg_Layers=x,PCB:Layers\n"
                                                           "no equals sign\n"
                                                           "Dlg_Bad=twelve\n"
                                                           "Dlg_Options=5\n"
                                                           "Dlg_Dangling=x,NOBODY:Serves\n");
    WriteModuleHelp("HostSdkPcb", "PCB_Layers=77\n");
    // Neither this folder nor the extension is where the help lies: the name HostSdkPcb leads to
    // the file of that name in the program's Help folder.
    Client->ProcessServerFiles["PCB:Layers"] = "/somewhere/HostSdkPcb.so";
    std::string prefix = "Options";
    struct Case {
        const char* key;
        int32_t id;
        bool redirected;
    };
    // Dlg_Layers is traced through "PCB:Layers" to the key PCB_Layers in the other module's id
    // file, which holds 77. Dlg_Dangling names a process the client does not serve, so it gives 0
    // and keeps the file name.
    const Case cases[] = {
        {"Dlg_Options", 120, false},  {"dlg_options", 120, false}, {"Dlg_Layers", 77, true},
        {"no equals sign", 0, false}, {"Dlg_Bad", 0, false},       {"Dlg_Dangling", 0, false},
        {"Dlg_Missing", 0, false},
    };
    THelpIdMap map;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A successful redirect replaces this name, so reusing the variable would start the next
        // case in the wrong module.
        std::string file = helpFile;
        EXPECT_EQ(FindHelpId(c.key, nullptr, file, map), c.id);
        EXPECT_EQ(file == helpFile, !c.redirected);
    }
    std::string file = helpFile;
    EXPECT_EQ(FindHelpId("Layers", &prefix, file, map), 0); // "Dlg_Options_Layers"
    prefix = "";
    // Without a prefix pointer the key is looked up as it stands, and "Options" is not the same
    // key as "Dlg_Options".
    EXPECT_EQ(FindHelpId("Options", nullptr, file, map), 0);
}

TEST_F(HelpIds, RedirectCycleStopsAtTheDepthLimit) {
    std::string helpFile =
        WriteModuleHelp("HostSdkLoop", "Dlg_Start=x,LOOP:Again\nLOOP_Again=x,LOOP:Again\n");
    Client->ProcessServerFiles["LOOP:Again"] = "HostSdkLoop.so";
    THelpIdMap map;
    EXPECT_EQ(FindHelpId("Dlg_Start", nullptr, helpFile, map), 0);
}

TEST_F(HelpIds, MissingIdFileIsLookedForAgainAtEveryLookup) {
    std::string helpFile = HelpFolder() + "HostSdkLater.hlp";
    THelpIdMap map;
    EXPECT_EQ(FindHelpId("Dlg_Form1", nullptr, helpFile, map), 0);
    // The same map is used before and after the file appears. Had the first failure been
    // remembered in it, the second lookup would still answer 0.
    Write("HostSdkLater.id", "Dlg_Form1=9\n");
    EXPECT_EQ(FindHelpId("Dlg_Form1", nullptr, helpFile, map), 9);
}

TEST_F(HelpIds, RedirectWithoutClientOrServerHelpAnswersZero) {
    // Not a real path: the text only has to show that failed lookups leave the caller's file name
    // alone.
    std::string file = "unchanged";
    EXPECT_EQ(FindRedirectedHelpId("PCB:Layers", file), 0); // the client serves no such process
    Client->ProcessServerFiles["PCB:Layers"] = "HostSdkNoHelp.so";
    EXPECT_EQ(FindRedirectedHelpId("PCB:Layers", file), 0); // its module has no help file
    // The process entry is still in the fake, but with the slot empty nobody can be asked for it.
    SetClient(nullptr);
    EXPECT_EQ(FindRedirectedHelpId("PCB:Layers", file), 0);
    EXPECT_EQ(file, "unchanged");
}
