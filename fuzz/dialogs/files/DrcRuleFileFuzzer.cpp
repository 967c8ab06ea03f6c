// Any bytes as a design-rule file, read into the settings of the run's scratch folder.
#include "../../FuzzFolder.h"
#include "dialogs/editing/rules/DRCRuleFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dialogs::ReadDRCRuleFile(fuzz::WriteInput("rules.drc", data, size));
    return 0;
}
