// The information box: the host's message box with its caption, the information icon and OK.
#include "dialogs/core/library/InformationMessage.h"
#include "platform/ui/driver/UserDriver.h"

#include <gtest/gtest.h>

namespace dialogs {
namespace {

TEST(InformationMessage, ShowsTheTextWithOkOnlyAndReturnsWhenClosed) {
    ui::driver::TUserDriver driver;
    driver.answerMessage("12 undefined apertures", "OK");
    ShowInformationMessage("12 undefined apertures & 3 blocks");
    EXPECT_TRUE(driver.failures().empty());
    EXPECT_TRUE(driver.transcript().Contains(
        "message 'Kaldera Information' \"12 undefined apertures && 3 blocks\" [OK]"))
        << driver.transcript().Lines().back();
}

} // namespace
} // namespace dialogs
