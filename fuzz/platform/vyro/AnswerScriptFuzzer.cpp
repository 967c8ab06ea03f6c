// Any bytes as a dialog-answer script: the driver takes it or refuses it with its failure,
// nothing else.
#include "platform/ui/Exceptions.h"
#include "platform/ui/driver/DriverScript.h"
#include "platform/ui/driver/UserDriver.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ui::driver::TUserDriver driver;
    try {
        ui::driver::LoadScript(driver, std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const ui::EDriverFailure&) {
    }
    return 0;
}
