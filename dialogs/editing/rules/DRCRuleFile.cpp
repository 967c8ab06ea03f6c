/*
 * Turns grid records into the lines of a rule file and such lines back into settings. Writing
 * builds the lines and saves them through a string list. Reading loads the list, checks the second
 * line and passes each group of four lines to ApplyRecord, which finds the rule by its description
 * and stores the other three texts. Both directions share the key constants, so a changed key also
 * changes which existing files can be read.
 */
#include "dialogs/editing/rules/DRCRuleFile.h"

#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"
#include "dialogs/editing/rules/DRCRules.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/StringList.h"
#include "platform/win/AsciiCase.h"

#include <string_view>

namespace dialogs {
namespace {

constexpr const char* kTitleLine = "Plotwise! DRC Settings";
constexpr const char* kVersionLine = "VERSION: 1";
constexpr const char* kSeparatorLine = "***********************";
constexpr const char* kDescriptionKey = "Description=";
constexpr const char* kSizeKey = "Size=";
constexpr const char* kCheckKey = "Check=";
constexpr const char* kFixKey = "Fix=";
constexpr size_t kRecordLines = 4;

std::string Flag(bool on) {
    return on ? "1" : "0";
}

// The text after the key, without the blanks around it ("Size= 5.0" and a hand-written
// "Size=5.0" alike); empty when the line lacks the key.
std::string_view ValueOf(std::string_view line, std::string_view key) {
    const size_t at = line.find(key);
    if (at == std::string_view::npos) return {};
    return win::TrimBlanks(line.substr(at + key.size()));
}

// Without a colon the whole line is tried, so a bare "1" passes too. The number itself is dropped.
bool ReadVersion(std::string_view line) {
    const size_t colon = line.find(':');
    if (colon != std::string_view::npos) line.remove_prefix(colon + 1);
    int32_t version = 0;
    return TryIntegerFromText(line, version);
}

// The caller guarantees four lines from at. They are taken by position: a line without the key
// expected there gives an empty text, which is stored.
void ApplyRecord(const std::vector<std::string>& lines, size_t at) {
    const int32_t rule = RuleOfDescription(ValueOf(lines[at], kDescriptionKey));
    if (rule == 0) return;
    WriteDRCRuleTexts(rule, ValueOf(lines[at + 2], kCheckKey), ValueOf(lines[at + 3], kFixKey),
                      ValueOf(lines[at + 1], kSizeKey));
}

TDRCFileRead ApplyDRCRuleLines(const std::vector<std::string>& Lines) {
    // Checked before the edit session opens, so a refused file changes nothing.
    if (Lines.size() < 2 || !ReadVersion(Lines[1])) return TDRCFileRead::BadVersion;
    // Each record: one line to pass over (the separator, then the empty line), then four.
    TSettingsEditSession store(SettingsFile());
    // With one record a written file has 8 lines: 3 + 4 <= 8 applies it, then at = 8 needs 12
    // lines and ends the loop.
    for (size_t at = 3; at + kRecordLines <= Lines.size(); at += kRecordLines + 1) ApplyRecord(Lines, at);
    return TDRCFileRead::Read;
}

} // namespace

std::vector<std::string> DRCRuleFileLines(const std::vector<TDRCRecord>& Records) {
    std::vector<std::string> lines{kTitleLine, kVersionLine, kSeparatorLine};
    for (const TDRCRecord& record : Records) {
        lines.push_back(std::string(kDescriptionKey) + " " + record.Description);
        lines.push_back(std::string(kSizeKey) + " " + DRCSizeText(record.Size));
        lines.push_back(std::string(kCheckKey) + " " + Flag(record.Check));
        lines.push_back(std::string(kFixKey) + " " + Flag(record.Fix));
        // Stands where the separator stands before the first record, which keeps the reader's step
        // of five lines right.
        lines.emplace_back();
    }
    return lines;
}

bool WriteDRCRuleFile(const std::string& FileName, const std::vector<TDRCRecord>& Records) {
    ui::TStringList file;
    for (std::string& line : DRCRuleFileLines(Records)) file.Add(std::move(line));
    // Only a failed open becomes false; other exceptions pass on to the caller.
    try {
        file.SaveToFile(FileName);
    } catch (const ui::EFOpenError&) {
        return false;
    }
    return true;
}

TDRCFileRead ReadDRCRuleFile(const std::string& FileName) {
    ui::TStringList file;
    try {
        file.LoadFromFile(FileName);
    } catch (const ui::EFOpenError&) {
        return TDRCFileRead::CannotOpen;
    }
    std::vector<std::string> lines;
    for (int32_t i = 0; i < file.Count(); ++i) lines.push_back(file.Strings(i).substr(0, kShortTextLimit));
    return ApplyDRCRuleLines(lines);
}

} // namespace dialogs
