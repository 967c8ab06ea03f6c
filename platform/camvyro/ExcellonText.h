#pragma once
// The text of an NC drill (Excellon) file: the header, then the holes tool by tool.
//
//   <header>            the given text (the NC export dialog's) or the engine's own, see below
//   G90                 (G91 for incremental coordinates)
//   G05
//   T01
//   X..Y..              a hit
//   X..Y..G85X..Y..     a slot from the first point to the second
//   M30
//
// Mill output writes a tool's hits the same way, then its slots as rout paths: slots that
// end where the next begins make one path.
//
//   G00X..Y..           move to the path's start
//   M15                 tool down
//   G01X..Y..           one line per slot, to its end
//   M16                 tool up
//   G05                 back to drilling
//
// - Lines end in CR LF. Coordinates have Lead integer and Trail decimal digits in inches
//   (Units 0) or millimetres (any other Units); Zero 0 omits leading zeros (the header says TZ:
//   trailing zeros are kept), 1 trailing zeros (LZ), anything else none.
// - The engine's own header is M48, the digit line, the units line ("INCH,TZ", "METRIC,LZ",
//   "INCH") and one "T01C0.0320" line per tool used (size in the file's units), then "%".
// - The digit line ";FILE_FORMAT=Lead:Trail" tells readers the integer digits, which the units
//   line cannot; it goes after the M48 line of a given header that does not already have one.
// - Each tool used whose "Tnn" line a given header lacks gets one, before the header's "%".
// - Refused with the reason, nothing written: digit counts other than 1 to 6, and a
//   coordinate with more integer digits than Lead where leading zeros are written (Zero not 0:
//   a reader would take its digits for smaller ones). With leading zeros omitted a reader
//   counts from the right, so the coordinate is written whole.
#include "platform/camvyro/DrillHoles.h"

#include <string>
#include <vector>

namespace camvyro {

struct TExcellonFormat {
    int32_t Lead = 2, Trail = 4, Units = 0, AbsInc = 0, Zero = 0;
};

enum class TNcOutput { Drill, Mill };

// The reason the format cannot be written, empty when it can.
std::string ExcellonFormatProblem(const TExcellonFormat& format);

// The file's text for holes whose tools are assigned; false with the reason.
bool ExcellonText(const TEngineDocument& document, const TExcellonFormat& format, const std::string& header,
                  const std::vector<TDrillHole>& holes, std::string& text, std::string& reason,
                  TNcOutput output = TNcOutput::Drill);

} // namespace camvyro
