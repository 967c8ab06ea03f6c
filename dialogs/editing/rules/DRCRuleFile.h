#pragma once
// Rule files (*.drc): the shown rules as text records that can be read back into [DRC].
//
//   Plotwise! DRC Settings
//   VERSION: 1
//   ***********************
//   Description= Min. Annular Ring (Drill->Pad)
//   Size= 5.0
//   Check= 1
//   Fix= 0
//   (an empty line)
//   ... one record per grid row
//
// Reading skips the first line, accepts any whole number as version, then reads records of a
// separator line and four "Key= value" lines to the end. A record is applied to the rule whose
// description matches (ASCII case ignored, leading blanks dropped); others are skipped, and so
// is a record that the end of the file cuts short.
#include <string>
#include <vector>

namespace dialogs {

struct TDRCRecord {
    std::string Description;
    std::string Size; // as shown; written read as a number, "%.1f"
    bool Check = false;
    bool Fix = false;
};

// The file's lines.
std::vector<std::string> DRCRuleFileLines(const std::vector<TDRCRecord>& Records);
// Replaces the file as a whole; false when it cannot be created.
bool WriteDRCRuleFile(const std::string& FileName, const std::vector<TDRCRecord>& Records);

enum class TDRCFileRead { Read, CannotOpen, BadVersion };
// Reads the file into the settings section [DRC]; nothing is written for CannotOpen and
// BadVersion.
TDRCFileRead ReadDRCRuleFile(const std::string& FileName);

} // namespace dialogs
