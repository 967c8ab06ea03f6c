#pragma once
// Answers read from a small text script, so the host executable can run a session without
// a person. One line each; "#" starts a comment line; tokens are separated by blanks, and a
// token in double quotes may hold blanks ("" inside stands for one quote).
//
//   form <match>                 an answer for a form; the step lines below belong to it
//     type <control> <text>      hover <control>      click <control>      dblclick <control>
//     rightclick <control>       select <control> <item>      focus <control>
//     press <key>                menu <item|sub-item>         drag <control> <dx> <dy>
//     ok    cancel    enter    escape    close
//   message <text fragment> <button>
//   file <match>                 an answer for a file dialog, with the steps
//     choose <file> [<file>...]    filter <index>    cancel
//
// A line the reader does not know fails with EDriverFailure naming its number.
#include "platform/ui/driver/UserDriver.h"

#include <string>
#include <string_view>

namespace ui::driver {

void LoadScript(TUserDriver& driver, std::string_view text);
void LoadScriptFile(TUserDriver& driver, const std::string& fileName);

} // namespace ui::driver
