#pragma once
// Mill/route tool table files (*.mts): text lines ending CR LF.
//
//   PlotwiseVyro Mill/Route Table Settings
//   VER=2
//   TOOL=#,SIZE,COMP,FEED,SPEED,ZAXIS,TAB,DCODE,PLATE,COMMENTS
//   ----------------------------------------------------------   (58 minus signs)
//   TOOL=1,0.0320,0.0320,0.000000,0.000000,0.0000,0.000000,9500,1,Via
//   ... one line for every tool 1 to 99, empty ones too
//
// Size, compensation and Z depth are written in the display units of the document (divided by
// the divisor); the file does not say which. Feed, speed and tab are written as stored.
#include "camdata/MillList.h"

#include <string>
#include <vector>

namespace dialogs {

inline constexpr const char* kMillRouteFilter = "Mill/Route Table Settings (*.mts)|*.mts";
inline constexpr const char* kMillRouteExtension = "mts";
inline constexpr const char* kMillRouteFileName = "mill.mts";

// Tools holds records 0 to 99 at least; record 0 is not written.
std::vector<std::string> MillRouteTableLines(const std::vector<TNCToolRecord>& Tools, double Divisor);

// Reading the lines of a file into Tools (records 0 to 99 at least). The version is the one
// character after the first "=" of line 2; without it nothing is read. Every tool line read
// marks its tool modified; a line naming a tool outside 1 to 99 is skipped.
enum class TMillRouteRead { Read, BadVersion };
TMillRouteRead ReadMillRouteTableLines(const std::vector<std::string>& Lines, double Divisor,
                                       std::vector<TNCToolRecord>& Tools);

// The fields of a tool line after its first "=": split at the first nine commas; the rest is
// one more field, so a comment keeps its own commas.
std::vector<std::string> ParseToolLine(const std::string& Line);

} // namespace dialogs
