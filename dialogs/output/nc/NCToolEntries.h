#pragma once
// What the NC tool dialogs share: the display divisor of a document's units, the one-line
// entries that stand for the tools in their combo boxes, reading an entry back, and the box
// that refuses a tool without a size.
#include "camdata/MillList.h"
#include "platform/camvyro/EngineConstants.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

// Aperture index = D-code - 10 in every exchange with the engine.
inline constexpr int32_t kDCodeOffset = camvyro::kFirstDCode;

// Internal units (1/10000 inch) per display unit: 10000 for an inch document, 393.7 (mm) for
// any other units code.
double DisplayDivisor(int32_t UnitsCode);

// "Tool# %d: %.4f  C:%.4f  Z:%.4f": the tool number, its size, compensation and Z depth in
// display units.
std::string ToolEntryText(int32_t ToolNumber, const TNCToolRecord& Tool, double Divisor);
// One entry per tool 1 to 99 that refers to a D-code, in tool-number order.
std::vector<std::string> ToolEntries(const TCAMMillList& MillList, double Divisor);
// The position of the tool's entry among those entries, 0 (the first) when the tool has none.
// Tool numbers may leave gaps, so the number itself is no position.
int32_t ToolEntryPosition(const TCAMMillList& MillList, int32_t ToolNumber);

// The current document's tools as the milling and routing dialogs read them when they are
// made: the document, its units code and current aperture, the display divisor and tools 1
// to 99.
struct TDocumentTools {
    TDocumentTools();

    int32_t Document = 0;
    int32_t UnitsCode = 0;
    int32_t CurrentAperture = 0; // D-code - 10
    double Divisor = 10000;
    std::unique_ptr<TCAMMillList> MillList = std::make_unique<TCAMMillList>();

    // Tool 1 to 99, or nullptr for a number that names none.
    TNCToolRecord* Tool(int32_t ToolNumber) const;
    // Makes the tool's D-code the document's current aperture.
    void MakeToolDCodeCurrent(const TNCToolRecord& Tool) const;
};

// An entry read back: the tool number is the integer between the first blank and the first
// ":", the size the number between the ": " that follows and the next blank.
struct TToolEntry {
    int32_t ToolNumber = 0;
    double Size = 0;
};
TToolEntry ReadToolEntry(std::string_view Text);

// The error box for an entry whose size is 0 or less.
void ShowInvalidToolSelected();
// The tool a chosen entry names: Unchanged for a text without ":", -1 (after the error box)
// for an entry whose size is 0 or less.
int32_t ChosenToolNumber(std::string_view Text, int32_t Unchanged);

} // namespace dialogs
