#include "platform/vyro/DialogAnswers.h"

#include "platform/ui/Exceptions.h"
#include "platform/ui/driver/DriverScript.h"

namespace vyro {

void TDialogAnswers::Add(std::string_view line) {
    Lines_ += line;
    Lines_ += '\n';
}

bool TDialogAnswers::Give(std::string& error) {
    std::string lines = std::move(Lines_);
    Lines_.clear();
    try {
        ui::driver::LoadScript(Driver_, lines);
        return true;
    } catch (const ui::EDriverFailure& failure) {
        error = failure.what();
        return false;
    }
}

void TDialogAnswers::Report() {
    const auto& lines = Driver_.transcript().Lines();
    for (; Reported_ < lines.size(); ++Reported_) Log_.Add("Dialog " + lines[Reported_]);
}

bool TDialogAnswers::NewFailure(std::string& reason) {
    const std::vector<std::string>& failures = Driver_.failures();
    const bool found = FailuresSeen_ < failures.size();
    if (found) reason = failures[FailuresSeen_];
    FailuresSeen_ = failures.size();
    return found;
}

} // namespace vyro
