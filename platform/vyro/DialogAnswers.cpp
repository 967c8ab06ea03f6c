#include "platform/vyro/DialogAnswers.h"

namespace vyro {

void TDialogAnswers::Add(std::string_view line) {
    Lines_ += line;
    Lines_ += '\n';
}

bool TDialogAnswers::Give(std::string& error) {
    if (Lines_.empty()) return true;
    Lines_.clear();
    error = "dialog answers need the user driver, which this build does not have";
    return false;
}

} // namespace vyro
