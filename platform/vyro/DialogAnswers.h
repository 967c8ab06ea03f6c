#pragma once
// Script answers to the dialogs that the next steps show, given to the user driver of the
// class library. Consecutive answer lines make one answer script of the driver (a form line
// and the steps under it); they are handed over together before the next step runs.
#include <string>
#include <string_view>

namespace vyro {

class TDialogAnswers {
public:
    // Keeps one line of the driver's answer script.
    void Add(std::string_view line);
    bool Pending() const { return !Lines_.empty(); }
    // Hands the lines kept so far to the driver; false with the reason when it cannot take them.
    bool Give(std::string& error);

private:
    std::string Lines_;
};

} // namespace vyro
