/*
 * Maps a units code to its name and factor, and reads the stored code from the settings.
 */
#include "dialogs/editing/report/PCBQuoteSettings.h"

#include "camdata/SettingsFile.h"

namespace dialogs {

const TReportUnits& ReportUnitsOf(int32_t Code) {
    // The test precedes the indexing, so a code such as -1 never reaches the array.
    return Code == 0 || Code == 1 ? kReportUnits[size_t(Code)] : kReportUnits.back();
}

int32_t StoredReportUnitsCode() {
    return SettingsFile().ReadInteger(kPcbQuoteSection, kReportUnitsKey, 0);
}

} // namespace dialogs
