/*
 * Logs each status bar call, then applies it to the text fields or to the progress display.
 * UpdateStatusBar sorts the codes, and Progress keeps a small state that begin opens and end
 * closes, redrawing after each change it accepts.
 */
#include "platform/vyro/StatusBar.h"

#include <algorithm>

namespace vyro {
namespace {
constexpr int32_t kBarWidth = 40;
}

TStatusBar::TStatusBar(TSessionLog& log, std::ostream* progressOut) : Log_(log), ProgressOut_(progressOut) {}

void TStatusBar::UpdateStatusBar(int32_t index, std::string_view text) {
    Log_.Add("UpdateStatusBar " + std::to_string(index) + " " + Quoted(text));
    if (index >= 0)
        Fields_[index] = std::string(text);
    else if (index == kReset)
        Fields_.clear();
    else
        Progress(index, text);
}

std::string TStatusBar::Field(int32_t index) const {
    auto it = Fields_.find(index);
    return it == Fields_.end() ? std::string() : it->second;
}

void TStatusBar::Progress(int32_t code, std::string_view text) {
    if (code == kBegin) {
        InProgress_ = true;
        Percent_ = 0;
        Caption_.clear();
        DrawProgress(false);
        return;
    }
    // Begin is handled above, so it can also restart a progress that is still running; the other
    // codes need one in progress.
    if (!InProgress_) return;
    switch (code) {
    case kCaption:
        Caption_ = std::string(text);
        break;
    case kOnePercent:
        Percent_ = std::min(Percent_ + 1, 100);
        break;
    case kDone:
        Percent_ = 100;
        break;
    case kEnd:
        // Percent_ and Caption_ keep their last values for the final drawing and for later
        // readers.
        InProgress_ = false;
        break;
    default:
        return;
    }
    DrawProgress(code == kEnd);
}

void TStatusBar::DrawProgress(bool last) {
    if (ProgressOut_ == nullptr) return;
    // Integer division rounds down: 33 % gives 33 * 40 / 100 = 13 filled places and 27 blanks. The
    // escape sequence after the percentage clears what a longer earlier line left behind.
    int32_t filled = Percent_ * kBarWidth / 100;
    *ProgressOut_ << '\r' << Caption_ << " [" << std::string(size_t(filled), '#')
                  << std::string(size_t(kBarWidth - filled), ' ') << "] " << Percent_ << "%\033[K";
    if (last) *ProgressOut_ << '\n';
    ProgressOut_->flush();
}

} // namespace vyro
