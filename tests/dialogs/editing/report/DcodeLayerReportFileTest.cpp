/*
 * Checks the text of the D-code and layer report and the writing of it to disk, without the dialog
 * or the engine. A fixed sample report is formatted and compared character by character, and the
 * same formatter then supplies the expected content of the written file, so the layout is spelt
 * out in one place only. The tests that write use folders of their own below the temporary
 * directory, emptied before use and removed at the end.
 */
#include "dialogs/editing/report/DcodeLayerReportFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace dialogs;

namespace {

// The values are ready-made text, so the formatter only has to place them. The second layer row is
// too long on purpose: its name has 30 characters in a column of 20, and its last count has 6 in a
// column of 4.
TDcodeLayerReport SampleReport() {
    TDcodeLayerReport report;
    report.fileName = "/root/Dcode-Layer.rpt";
    report.time = {5, 3, 2004, 9, 7, 3};
    report.layersReported = "TOP";
    report.dcodeRows = {{"10", "Round", "0.0100", "0.0050", "2", "1"}};
    report.layerRows = {{"TOP", "1.000", "2.000", "2", "1"},
                        {"A layer name of thirty chars..", "0.500", "0.250", "12345", "678901"}};
    return report;
}

} // namespace

// Cells are padded on the right to fixed widths: 8, 12, 8, 8, 8 and 8 for a D-code row, and 20, 8,
// 8, 8 and 4 for a layer row. Date and time parts get no leading zeros, and every line ends in a
// carriage return and line feed.
TEST(DcodeLayerReportFile, LaysOutHeaderTablesAndPaddedRows) {
    const std::string expected = "Plotwise! Report File:  /root/Dcode-Layer.rpt\r\n"
                                 "Date:    5/3/2004\r\n"
                                 "Time:    9/7/3\r\n"
                                 "Layer<s> Reported:  TOP\r\n"
                                 "\r\n"
                                 "DCODE   SHAPE       X Size  Y Size  Flash   Draw\r\n" +
                                 std::string(52, '=') + "\r\n" +
                                 "10      Round       0.0100  0.0050  2       1       \r\n"
                                 "\r\n\r\n\r\n"
                                 "Layer               X Image Y Image Flash   Draw\r\n" +
                                 std::string(50, '=') + "\r\n" +
                                 "TOP                 1.000   2.000   2       1   \r\n"
                                 // Longer cells push the rest to the right instead of being cut.
                                 "A layer name of thirty chars..0.500   0.250   12345   678901\r\n";
    EXPECT_EQ(FormatDcodeLayerReport(SampleReport()), expected);
}

TEST(DcodeLayerReportFile, WritesOverExistingFileAndFailsOnMissingFolder) {
    const auto folder = std::filesystem::temp_directory_path() / "dcode_layer_report_test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    TDcodeLayerReport report = SampleReport();
    report.fileName = (folder / kDcodeLayerReportName).string();
    // Longer than the report, so an old tail would show if the file were overwritten without being
    // emptied first. The temporary stream closes at the end of this statement, before the report
    // is written.
    std::ofstream(report.fileName) << std::string(5000, 'x');

    std::string reason;
    ASSERT_TRUE(WriteDcodeLayerReport(report, reason));
    // Binary mode keeps the carriage returns, so the comparison sees the bytes as they are on
    // disk.
    std::ifstream in(report.fileName, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(), FormatDcodeLayerReport(report));

    // A missing folder is not created: the write fails, and the reason is the system's own text
    // for the error.
    report.fileName = (folder / "missing" / kDcodeLayerReportName).string();
    EXPECT_FALSE(WriteDcodeLayerReport(report, reason));
    EXPECT_EQ(reason, "No such file or directory");
    std::filesystem::remove_all(folder);
}

// The file name may use backslashes and a different case from the folder on disk. Here "\REPORTS\"
// must lead into the existing "Reports" folder, and the report must keep its own name there.
TEST(DcodeLayerReportFile, TheFileNameFollowsThePlatformsPathRules) {
    const auto folder = std::filesystem::temp_directory_path() / "dcode_layer_report_rules" / "Reports";
    std::filesystem::remove_all(folder.parent_path());
    std::filesystem::create_directories(folder);
    TDcodeLayerReport report = SampleReport();
    // "\" joins and a folder spelt in another case, as the platform hands them over.
    std::string platformName = folder.parent_path().string() + "\\REPORTS\\" + kDcodeLayerReportName;
    report.fileName = platformName;
    std::string reason;
    ASSERT_TRUE(WriteDcodeLayerReport(report, reason)) << reason;
    EXPECT_TRUE(std::filesystem::exists(folder / kDcodeLayerReportName));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.parent_path()),
                            std::filesystem::directory_iterator{}),
              1); // nothing written beside the folder
    std::filesystem::remove_all(folder.parent_path());
}
