#pragma once
// DXF settings files (*.pds; the earlier converter's *.VM files read alike): text lines ended
// by CR LF, in sections that start at a line beginning with "***".
//
//   ***Plotwise! DXF Configuration***
//   VERSION:<tab>6, TYPE:<tab>0, UNITS:<tab>units code, SCALE:<tab>scale, then one
//       "KEYWORD:<tab>value" line for each "DXFIn" keyword (DxfKeywords.h)
//   ***Plotwise! Layer***               per imported layer: its name, then its options text
//                                       (blank lines are not read)
//   ***Plotwise! Merge***               WRITE_MERGE_ONLY:<tab>n, then one merge definition a line
//   ***Plotwise! Aperture (Internal Format)***
//       index<tab>shape<tab>X<tab>Y<tab>custom text, sizes in 1/10000 inch, up to 15 digits
//   ***Plotwise! Color***               (no lines)
//
// A header is recognised by the first of the words "DXF Configuration", "Layer", "Merge",
// "Aperture", "Color" it holds (in this order, case and all); a header with none of them starts
// a section that is skipped. Every line after a header up to the next one is that section's,
// the file's last line included. Lines before the first header are not read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dialogs {

enum class TDxfSectionKind { Configuration, Layer, Merge, Aperture, Color, Unknown };

struct TDxfSection {
    TDxfSectionKind Kind = TDxfSectionKind::Unknown;
    std::vector<std::string> Lines;
};

std::vector<TDxfSection> DxfSettingsSections(const std::vector<std::string>& Lines);

struct TDxfApertureLine {
    int32_t Index = 0; // D-code - 10
    std::string Shape;
    double X = 0, Y = 0;
    std::string Custom;
};

// Fields split at tabs, at most five (the custom text keeps any further tabs). Nothing when
// the index is no whole number or a size no number.
std::optional<TDxfApertureLine> ParseDxfApertureLine(std::string_view Line);

// What a saved file holds besides the "DXFIn" values, which it reads from the settings file.
struct TDxfSettingsContent {
    int32_t Units = 0;
    std::string Scale;
    std::vector<std::pair<std::string, std::string>> Layers; // name, options text
    int32_t WriteMergeOnly = 0;
    std::vector<std::string> Merges;
    std::vector<TDxfApertureLine> Apertures;
};

std::vector<std::string> DxfSettingsFileLines(const TDxfSettingsContent& Content);

// A merge line of a version 0 file, given the spread of 0.0 that later versions write after
// each member layer and its Dark/Clear: "a,b,c,d,e" becomes "a,b,c,d,0.0,e,0.0".
std::string MergeLineWithSpread(std::string_view Line);

// The text after the first ":", blanks and tabs around it dropped; empty when there is no ":".
std::string_view DxfValueAfterColon(std::string_view Line);
std::string_view TrimDxfText(std::string_view Text);

// Replaces the file; false when it cannot be written.
bool WriteDxfSettingsFile(const std::string& FileName, const std::vector<std::string>& Lines);
// Nothing when the file cannot be read.
std::optional<std::vector<std::string>> ReadDxfSettingsFile(const std::string& FileName);

} // namespace dialogs
