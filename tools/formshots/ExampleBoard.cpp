/*
 * Names the example board's files and fills an engine document with fixed rows for the forms'
 * lists. SeedFormLists replaces the steps, nets, errors and Info lines whole, but sets only one
 * aperture and one tool in the tables the document already has, so it needs a document whose
 * tables reach that far.
 */
#include "tools/formshots/ExampleBoard.h"

namespace formshots {

namespace {

constexpr const char* kBoardFolder = PROJECT_SOURCE_ROOT "/examples/board/";
constexpr int32_t kThermalShape = 12;
constexpr int32_t kMillTool = 9;
constexpr int32_t kMillDCode = 9501;

void SeedSteps(camvyro::TEngineDocument& document) {
    document.Steps = {
        {"pcb", {}, false},
        {"panel", {"1,0,0,0,0,2,2,1000,1000"}, false},
    };
    document.CurrentStep = 1;
}

void SeedReports(camvyro::TEngineDocument& document) {
    document.Nets = {"GND", "VCC", "CLK", "RESET"};
    document.HasNetlist = true;
    document.DrcErrors = {{7, "Minimum Trace (2)"}, {6, "Minimum Pad (1)"}};
    document.InfoTitle = "Layer Info";
    document.Info = {{"top.gbr", 1}, {"Apertures used: 3", 2}, {"Flashes: 4", 2}};
}

// Sizes in 1/10000 inch.
void SeedApertureAndTool(camvyro::TEngineDocument& document) {
    // The aperture table starts at D10, so D20 is element 20 - 10 = 10.
    camvyro::TEngineAperture& thermal = document.Apertures[size_t(kParametricDCode - 10)];
    thermal.Shape = kThermalShape;
    // 800 is 0.08 inch outside, and the 500 below is 0.05 inch inside.
    thermal.XExtent = thermal.YExtent = thermal.Diameter = thermal.OuterDiameter = 800;
    thermal.InnerDiameter = 500, thermal.SpokeAngle = 45, thermal.SpokeCount = 4, thermal.SpokeWidth = 100;
    // Tools are indexed without an offset. Comp is half of Size: 1250 / 2 = 625.
    camvyro::TEngineTool& mill = document.Tools[kMillTool];
    mill.Size = 1250, mill.DCode = kMillDCode, mill.Comp = 625;
}

} // namespace

std::string ExampleBoardFile() {
    return std::string(kBoardFolder) + "top.gbr";
}

std::vector<std::string> ExampleLayerFiles() {
    return {std::string(kBoardFolder) + "bottom.gbr", std::string(kBoardFolder) + "outline.gbr",
            std::string(kBoardFolder) + "drill.drl"};
}

void SeedFormLists(camvyro::TEngineDocument& document) {
    SeedSteps(document);
    SeedReports(document);
    SeedApertureAndTool(document);
}

} // namespace formshots
