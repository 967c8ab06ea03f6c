#pragma once
// The keywords of a DXF settings file's configuration section: each names the "DXFIn" key of
// the settings file it travels with ("none" when it has none) and the value a file is written
// with when the key is absent.
#include <array>
#include <string_view>

namespace dialogs {

inline constexpr const char* kDxfInSection = "DXFIn";
inline constexpr std::string_view kNoDxfInKey = "none";

struct TDxfKeyword {
    std::string_view Keyword;
    std::string_view Key;
    std::string_view Default;
};

inline constexpr std::array<TDxfKeyword, 20> kDxfKeywords{{
    {"VERSION", "none", "6"},
    {"TYPE", "Type", "0"},
    {"UNITS", "Units", "0"},
    {"SCALE", "none", "1.0"},
    {"DEFAULT_LINE_WIDTH", "DefLine", "0.005"},
    {"FILL_CLOSED_BOUND", "FillClosed", "0"},
    {"OUTLINE_POLY_WIDTH", "OutPoly", "0"},
    {"FLASH_BLOCKS", "FlashBlocks", "1"},
    {"FLASH_ROUND_DONUT", "FlashRound", "0"},
    {"FLASH_RECT_SQUARE", "FlashRect", "0"},
    {"RECT_RATIO", "RectRatio", "6.0"},
    {"IGNORE_HATCH", "IgnoreHatch", "0"},
    {"FLOATING_ZERO", "FloatZero", "1"},
    {"TEXT_RATIO", "TextRatio", "10"},
    {"TEXT_STYLE", "TextStyle", "romans.shx"},
    {"TEXT_OPTION", "TextOption", "0"},
    {"TEXT_LINE_WIDTH", "DefText", "0.007"},
    {"OWP_ENDCAP", "OwpEndcap", "0"},
    {"OWP_FILL", "OwpFill", "1"},
    {"TRACEPEC", "TracePec", "0"},
}};

// The rows a file writes from "DXFIn" after its VERSION, TYPE, UNITS and SCALE lines.
inline constexpr size_t kFirstDxfInKeywordRow = 4;

// The first row whose keyword or else whose key equals the name (case and all); nullptr when
// none does.
const TDxfKeyword* FindDxfKeyword(std::string_view Name);

} // namespace dialogs
