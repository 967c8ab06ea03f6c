/*
 * Collects answer lines into one script, hands it to the driver and reads back its failures and
 * transcript.
 */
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
    // Cleared before loading, so a script the driver refuses is not handed over again with the
    // next lines.
    Lines_.clear();
    try {
        ui::driver::LoadScript(Driver_, lines);
        return true;
    } catch (const ui::EDriverFailure& failure) {
        error = failure.what();
        return false;
    }
}

bool TDialogAnswers::FailedSince(size_t count, std::string& failure) const {
    const auto& failures = Driver_.failures();
    if (failures.size() <= count) return false;
    // With a count of 2 taken earlier, index 2 is the first newer failure.
    failure = failures[count];
    return true;
}

void TDialogAnswers::Report() {
    const auto& lines = Driver_.transcript().Lines();
    for (; Reported_ < lines.size(); ++Reported_) Log_.Add("Dialog " + lines[Reported_]);
}

} // namespace vyro
