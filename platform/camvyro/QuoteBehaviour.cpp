/*
 * Works out the figures of a board quote from a view's document: the border's size, the narrowest
 * selected trace, and the hole and layer counts. The border and trace helpers serve both the
 * single queries and the report, so the two agree. Each report run reads its units and its choice
 * of lines from the settings file again and replaces the report kept on the document.
 */
#include "platform/camvyro/QuoteBehaviour.h"

#include "platform/win/PrivateProfile.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>

namespace camvyro {
namespace {

constexpr const char* kSettingsFile = "CAMVyro.INI";
constexpr const char* kQuoteSection = "PcbQuote";
constexpr double kMillionthsPerMil = 1000.0;
constexpr double kUnitsPerInch = 10000.0;

struct TReportUnits {
    const char* Name;
    // Factor from mils to the unit: 1500 mils print as 1.500 in inches or 38.100 in millimetres.
    double PerMil;
};
constexpr TReportUnits kInch{"Inch", 0.001}, kMils{"Mils", 1.0}, kMillimetres{"mm.", 0.0254};

// Codes other than 0 and 1 give millimetres.
TReportUnits UnitsOf(int32_t code) {
    return code == 0 ? kInch : code == 1 ? kMils : kMillimetres;
}

// The default of 1 means that a line appears in the report unless its key is set to 0.
bool Included(const char* key) {
    return win::GetPrivateProfileInt(kQuoteSection, key, 1, kSettingsFile) != 0;
}

TEngineDocument* DocumentOfView(int32_t handle) {
    const TEngineView* view = Engine().View(handle);
    return view ? DocumentOf(view->Document) : nullptr;
}

struct TBorder {
    double Width = 0, Height = 0; // mils
    bool Found = false;
};

// Measures the box around the points of the outline's path, so a path of 1500000 from left to
// right is 1500 mils wide. Without an outline both sides stay 0 and Found stays false.
TBorder BorderOf(TEngineDocument& document) {
    TBorder border;
    const TEnginePrimitive* outline =
        document.OutlineHead ? document.Primitive(document.OutlineHead) : nullptr;
    // An empty path has to stop here: the searches below would give end iterators, which must not
    // be dereferenced.
    if (!outline || outline->Path.empty()) return border;
    const auto [left, right] = std::minmax_element(outline->Path.begin(), outline->Path.end(),
                                                   [](const auto& a, const auto& b) { return a.X < b.X; });
    const auto [bottom, top] = std::minmax_element(outline->Path.begin(), outline->Path.end(),
                                                   [](const auto& a, const auto& b) { return a.Y < b.Y; });
    border.Width = (right->X - left->X) / kMillionthsPerMil;
    border.Height = (top->Y - bottom->Y) / kMillionthsPerMil;
    border.Found = true;
    return border;
}

struct TMinimumTrace {
    int32_t DCode = 0;
    double Width = 0; // inches
};

TMinimumTrace MinimumTraceOf(TEngineDocument& document) {
    TMinimumTrace minimum;
    double narrowest = std::numeric_limits<double>::max();
    for (int32_t handle : document.TraceSelection) {
        const TEnginePrimitive* trace = document.Primitive(handle);
        // D-codes count from 10, so D10 is aperture 0 and D25 is aperture 15. A handle without a
        // primitive becomes -1 and is left to the check below.
        const int32_t index = trace ? trace->DCode - 10 : -1;
        if (!document.ValidAperture(index)) continue;
        const TEngineAperture& aperture = std::as_const(document.Apertures)[size_t(index)];
        if (!aperture.Defined()) continue;
        const double size = aperture.XExtent;
        // Equal sizes do not replace the one found, so the first in the selection wins: extents of
        // 100, 80 and 80 answer the second trace, with 80 / 10000 = 0.008 inches.
        if (size >= narrowest) continue;
        narrowest = size;
        minimum = {trace->DCode, size / kUnitsPerInch};
    }
    return minimum;
}

std::string Formatted(const char* format, auto... values) {
    char text[256];
    // Text longer than 255 characters would be cut to fit the buffer.
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::vector<std::string> QuoteReport(TEngineDocument& document) {
    const TReportUnits units = UnitsOf(win::GetPrivateProfileInt(kQuoteSection, "Units", 0, kSettingsFile));
    std::vector<std::string> report{std::string("Units: ") + units.Name};
    if (Included("Dim1")) {
        const TBorder border = BorderOf(document);
        // Without an outline the line still appears, with both sizes 0.000.
        report.push_back(
            Formatted("Size (X, Y): %.3f x %.3f", border.Width * units.PerMil, border.Height * units.PerMil));
    }
    if (Included("Dim5")) {
        const TMinimumTrace trace = MinimumTraceOf(document);
        report.push_back(Formatted("Min. Trace Width: %.4f (D%d)", trace.Width, trace.DCode));
    }
    if (Included("Drill1")) {
        const auto holes = std::count_if(document.Primitives.begin(), document.Primitives.end(),
                                         [](const TEnginePrimitive& p) { return p.Kind == kKindDrillHit; });
        report.push_back("Total Hole Count: " + std::to_string(holes));
    }
    if (Included("Opt1")) {
        // Starts at the second entry, so entry 0 is not counted even when it is in use.
        const auto layers = std::count_if(document.Layers.begin() + 1, document.Layers.end(),
                                          [](const TEngineLayer& l) { return l.InUse(); });
        report.push_back("Layer Count: " + std::to_string(layers));
    }
    return report;
}

} // namespace

int32_t TQuoteBehaviour::CAMAPI_QueryViewData_UpdateSelectMode(int32_t handle, int32_t mode) {
    TEngineView* view = Engine().View(handle);
    if (!view) return 0;
    view->QuoteSelectMode = mode;
    return 1;
}

int32_t TQuoteBehaviour::CAMAPI_QueryViewData_PCBQuote_AssignBorder(int32_t view, double* width,
                                                                    double* height) {
    TEngineDocument* document = DocumentOfView(view);
    // An unknown view gives the same empty border as a missing outline, so the outputs are set to
    // 0 rather than left as they were.
    const TBorder border = document ? BorderOf(*document) : TBorder{};
    if (width) *width = border.Width;
    if (height) *height = border.Height;
    return border.Found ? 1 : 0;
}

int32_t TQuoteBehaviour::CAMAPI_QueryViewData_PCBQuote_GetMinDcode(int32_t view, int32_t* dcode,
                                                                   double* minimumWidth) {
    TEngineDocument* document = DocumentOfView(view);
    const TMinimumTrace trace = document ? MinimumTraceOf(*document) : TMinimumTrace{};
    if (dcode) *dcode = trace.DCode;
    if (minimumWidth) *minimumWidth = trace.Width;
    // D-code 0 is the mark that no selected trace had a usable aperture; the outputs are then 0 as
    // well.
    return trace.DCode != 0 ? 1 : 0;
}

int32_t TQuoteBehaviour::CAMAPI_QueryViewData_PCBQuote_RunPCBQuoteReport(int32_t view) {
    TEngineDocument* document = DocumentOfView(view);
    if (!document) return 0;
    document->QuoteReport = QuoteReport(*document);
    return 1;
}

} // namespace camvyro
