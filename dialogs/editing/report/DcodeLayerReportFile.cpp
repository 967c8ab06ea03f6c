/*
 * Builds the whole statistics report as one fixed-width text and hands it to a writer that
 * replaces the target file. The rows arrive as ready text, so only padding, headings and line ends
 * are decided here.
 */
#include "dialogs/editing/report/DcodeLayerReportFile.h"

#include "platform/win/AtomicFile.h"
#include "platform/win/Paths.h"

#include <cstdio>

namespace dialogs {
namespace {

// The length test also keeps the unsigned subtraction from wrapping. At width 8, "12" gains six
// spaces, while a ten-character cell stays whole and pushes the rest of its row right.
std::string Padded(const std::string& text, size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

template <size_t N>
std::string Row(const std::array<std::string, N>& cells, const std::array<size_t, N>& widths) {
    std::string line;
    for (size_t i = 0; i < N; ++i) line += Padded(cells[i], widths[i]);
    return line;
}

// Numbers get no leading zeros: 9, 5 and 3 under "Time:" read "Time:    9/5/3".
std::string Numbers(const char* label, int a, int b, int c) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s    %d/%d/%d", label, a, b, c);
    return buffer;
}

} // namespace

std::string FormatDcodeLayerReport(const TDcodeLayerReport& report) {
    std::string text;
    auto line = [&text](const std::string& content) { text += content + "\r\n"; };
    line("Plotwise! Report File:  " + report.fileName);
    line(Numbers("Date:", report.time.day, report.time.month, report.time.year));
    line(Numbers("Time:", report.time.hour, report.time.minute, report.time.second));
    line("Layer<s> Reported:  " + report.layersReported);
    line("");
    line("DCODE   SHAPE       X Size  Y Size  Flash   Draw");
    line(std::string(52, '='));
    // The six widths add up to 52, the length of the ruler above; keep widths, heading and ruler
    // in step.
    for (const auto& row : report.dcodeRows) line(Row<6>(row, {8, 12, 8, 8, 8, 8}));
    line("");
    line("");
    line("");
    line("Layer               X Image Y Image Flash   Draw");
    line(std::string(50, '='));
    for (const auto& row : report.layerRows) line(Row<5>(row, {20, 8, 8, 8, 4}));
    return text;
}

bool WriteDcodeLayerReport(const TDcodeLayerReport& report, std::string& reason) {
    // The name follows the platform's rules ("\\" joins, folders in any case).
    return win::WriteFileAtomically(win::ResolvePath(report.fileName), FormatDcodeLayerReport(report),
                                    reason);
}

} // namespace dialogs
