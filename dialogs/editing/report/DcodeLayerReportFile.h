#pragma once
// The text report of D-code use per layer: a fixed layout the host shows as a text document.
#include <array>
#include <string>
#include <vector>

namespace dialogs {

struct TReportTime {
    int day = 0, month = 0, year = 0;
    int hour = 0, minute = 0, second = 0;
};

struct TDcodeLayerReport {
    std::string fileName;
    TReportTime time;
    std::string layersReported; // the combo's current text
    std::vector<std::array<std::string, 6>> dcodeRows;
    std::vector<std::array<std::string, 5>> layerRows;
};

inline constexpr const char* kDcodeLayerReportName = "Dcode-Layer.rpt";

// The whole file text, every line ended by CR LF. Cells are padded, never cut.
std::string FormatDcodeLayerReport(const TDcodeLayerReport& report);
// Replaces report.fileName with the text (AtomicFile.h); false with the reason when it cannot,
// and then the old file stays.
bool WriteDcodeLayerReport(const TDcodeLayerReport& report, std::string& reason);

} // namespace dialogs
