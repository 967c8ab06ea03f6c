#include "platform/vyro/DialogAnswers.h"

namespace vyro {

bool AnswerNextDialog(std::string_view /*answer*/, std::string& error) {
    error = "dialog answers need the user driver, which this build does not have";
    return false;
}

} // namespace vyro
