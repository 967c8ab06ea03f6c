// The library's process-wide slots: the plug-in's document handle and the plug-in's file
// output entry.
#include "dialogs/core/library/DocumentHandleSlot.h"
#include "dialogs/core/library/PluginFileOutput.h"

#include <gtest/gtest.h>

#include <string>

extern "C" void QUILLON_AssignDocumentHandle(int32_t handle);

namespace dialogs {
namespace {

TEST(DocumentHandleSlot, KeepsTheLastAssignedHandleWhateverItIs) {
    // Zero and negative handles are kept like any other; none is treated as "no document".
    for (int32_t handle : {7, 9, 0, -3}) {
        QUILLON_AssignDocumentHandle(handle);
        EXPECT_EQ(AssignedDocumentHandle(), handle);
    }
}

std::string openedFile;
// The value -1 means not called yet, as the calls below pass 1.
int32_t openedFlag = -1;
void RecordFileOutput(const char* fileName, int32_t open) {
    openedFile = fileName;
    openedFlag = open;
}

TEST(PluginFileOutput, CallsThePluginOnlyOnceItsSlotIsFilled) {
    SERVERAPI_LoadFileOutput("/tmp/report.txt", 1);
    EXPECT_EQ(openedFlag, -1);
    SetLoadFileOutputEntry(RecordFileOutput);
    SERVERAPI_LoadFileOutput("/tmp/report.txt", 1);
    EXPECT_EQ(openedFile, "/tmp/report.txt");
    EXPECT_EQ(openedFlag, 1);
    // The slot outlives the test, so it is emptied again for whatever runs next in this process.
    SetLoadFileOutputEntry(nullptr);
}

} // namespace
} // namespace dialogs
