#pragma once
// The NC header that heads a drill or mill/rout file, as the export dialog generates it from
// the number format and the tool table:
//
//   G92
//   M48
//   INCH,TZ            (METRIC for Units not 0; ",TZ" for Zero 0, ",LZ" for Zero 1, else nothing)
//   FMAT,2
//   CP,1,0.0100        (mill/rout only: every tool with a compensation)
//   T01C0.0320F10S20000Z000500   (every tool with a size; feed, speed and Z word when set)
//   DETECT,ON
//   %
//
// Tool values are divided by 10000 for inch and 393.7 for mm; the Z word only with Zero 1.
#include "camdata/GerbSettings.h"
#include "camdata/MillList.h"

#include <string>
#include <vector>

namespace dialogs {

std::vector<std::string> NCHeaderLines(const TGerbSettings& Settings, const TCAMMillList& MillList,
                                       bool IsDrill);

// The lines each followed by CR LF, cut after the last whole line that fits Limit characters.
std::string NCHeaderText(const std::vector<std::string>& Lines, size_t Limit);

} // namespace dialogs
