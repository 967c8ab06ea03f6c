#pragma once
// Script answers to the dialogs that the next steps show, given to the user driver of the
// class library. Consecutive answer lines make one answer script of the driver (a form line
// and the steps under it); they are handed over together before the next step runs. The
// driver is the session's modal hook while this object lives, so a dialog nobody answered
// stops its step at once instead of waiting for a person.
#include "platform/ui/driver/UserDriver.h"
#include "platform/vyro/SessionLog.h"

#include <string>
#include <string_view>
#include <vector>

namespace vyro {

class TDialogAnswers {
public:
    explicit TDialogAnswers(TSessionLog& log) : Log_(log) {}

    // Keeps one line of the driver's answer script.
    void Add(std::string_view line);
    bool Pending() const { return !Lines_.empty(); }
    // Hands the lines kept so far to the driver; false with the reason when it cannot take them.
    bool Give(std::string& error);
    // The matches of the answers given that no dialog used.
    std::vector<std::string> Unused() const { return Driver_.unusedAnswers(); }
    // Copies what the driver did and saw since the last report into the session log.
    void Report();
    size_t FailureCount() const { return Driver_.failures().size(); }
    // The first failure after the first count ones (a dialog nobody answered, even when a
    // module caught what the driver threw); false when there is none.
    bool FailedSince(size_t count, std::string& failure) const;

private:
    TSessionLog& Log_;
    ui::driver::TUserDriver Driver_;
    std::string Lines_;
    size_t Reported_ = 0;
};

} // namespace vyro
