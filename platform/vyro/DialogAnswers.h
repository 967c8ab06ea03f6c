#pragma once
// Script answers to the next dialogs, given to the user driver of the class library.
#include <string>
#include <string_view>

namespace vyro {

// Registers the answer a script line gives ("FORM ACTION ..."); false with the reason when
// it cannot be given.
bool AnswerNextDialog(std::string_view answer, std::string& error);

} // namespace vyro
