/*
 * Checks the free functions that reach the platform through one global client slot. Setting a
 * client adds no reference, so a test must clear the slot before the client goes away.
 */
#include "host/HostClient.h"
#include "fixtures/FakeClient.h"
#include "host/ServerDocumentView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace host;
using host::testing::TFakeClient;

TEST(HostClient, HelpersGoThroughTheClientSlotWithoutHoldingIt) {
    auto client = win::CreateInterfaced<TFakeClient>();
    int32_t before = client->RefCount();
    SetClient(client.get());
    EXPECT_EQ(client->RefCount(), before);

    client->MainWindow = 42;
    EXPECT_EQ(GetMainWindowHandle(), 42);

    char parameters[256] = "FileName=a.bas|Language=ClientBasic";
    // The launcher's number becomes a truth value: 1 gives true here, and 0 gives false below.
    EXPECT_TRUE(RunProcess("Macro:RunMacro", parameters, 255, nullptr));
    client->LaunchAnswer = 0;
    EXPECT_FALSE(RunProcess("Client:HelpAbout", parameters, 255, nullptr));
    EXPECT_EQ(client->Launched,
              (std::vector<std::string>{"Macro:RunMacro FileName=a.bas|Language=ClientBasic 255",
                                        "Client:HelpAbout FileName=a.bas|Language=ClientBasic 255"}));
    EXPECT_FALSE(GetCurrentView());
    auto view = win::CreateInterfaced<TServerDocumentView>(false, "Editor", nullptr,
                                                           std::make_unique<ui::TForm>(nullptr));
    client->CurrentView = win::TInterfacePtr<IServerDocumentView>(view.get());
    // The cast selects the interface part of the view, so both sides are pointers to the same
    // interface.
    EXPECT_EQ(GetCurrentView().get(), static_cast<IServerDocumentView*>(view.get()));
    client->CurrentView.Reset();
    // Helpers may take references during a call; the equal count shows that they were all given
    // back.
    EXPECT_EQ(client->RefCount(), before);
    SetClient(nullptr);
}

TEST(HostClient, WithoutAClientTheHelpersAnswerNothing) {
    // The slot is shared by the whole test program, so this test does not rely on what ran before
    // it.
    SetClient(nullptr);
    EXPECT_FALSE(GetClient());
    EXPECT_FALSE(GetCurrentView());
    char parameters[256] = "";
    EXPECT_FALSE(RunProcess("Client:HelpAbout", parameters, 255, nullptr));
    EXPECT_EQ(GetMainWindowHandle(), 0);
}
