#pragma once
// The host's status bar: numbered text fields and one progress display, driven by the codes
// of UpdateStatusBar. Codes 0 and up set a field; the negative codes are progress commands:
//   -1 reset (every field emptied), -3 begin (progress at 0 %, no caption), -5 caption,
//   -7 one percent more (never past 100), -6 done (100 %), -4 end.
// Unknown negative codes change nothing. Every call is kept in the session log. Progress
// commands outside a begin and end pair change nothing but the log.
// When the host runs in a terminal the progress is drawn on one line of that stream as the
// caption, a bar and the percentage, redrawn on every change and ended with a line break.
#include "platform/vyro/SessionLog.h"

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <string_view>

namespace vyro {

class TStatusBar {
public:
    // progressOut: the terminal stream to draw the progress on, or nullptr.
    TStatusBar(TSessionLog& log, std::ostream* progressOut);

    void UpdateStatusBar(int32_t index, std::string_view text);

    // The text of a field; empty when never set.
    std::string Field(int32_t index) const;
    bool InProgress() const { return InProgress_; }
    int32_t Percent() const { return Percent_; }
    const std::string& Caption() const { return Caption_; }

    static constexpr int32_t kReset = -1;
    static constexpr int32_t kBegin = -3;
    static constexpr int32_t kEnd = -4;
    static constexpr int32_t kCaption = -5;
    static constexpr int32_t kDone = -6;
    static constexpr int32_t kOnePercent = -7;

private:
    void Progress(int32_t code, std::string_view text);
    void DrawProgress(bool last);

    TSessionLog& Log_;
    std::ostream* ProgressOut_;
    std::map<int32_t, std::string> Fields_;
    bool InProgress_ = false;
    int32_t Percent_ = 0;
    std::string Caption_;
};

} // namespace vyro
