#pragma once
// What the sales quote window and its options dialog share of [PcbQuote] in the settings file:
// the section, the report units and how a border size in mils is shown in them.
#include <array>
#include <cstdint>

namespace dialogs {

inline constexpr const char* kPcbQuoteSection = "PcbQuote";
inline constexpr const char* kReportUnitsKey = "Units";

struct TReportUnits {
    const char* Name; // the options dialog's item
    double PerMil;    // a size in mils times this is shown in these units
};
// By units code; any code but 0 and 1 is the last row.
inline constexpr std::array<TReportUnits, 3> kReportUnits{{{"Inch", 0.001}, {"Mils", 1.0}, {"mm.", 0.0254}}};

const TReportUnits& ReportUnitsOf(int32_t Code);
// The units code as stored now (0 when absent).
int32_t StoredReportUnitsCode();

} // namespace dialogs
