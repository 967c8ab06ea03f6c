#pragma once
// Files beside the dialogs library: its own folder and the rule files below it.
#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

// The folder of the module that carries this code, upper-cased, with a trailing separator,
// at most 255 characters; empty when the module's file name cannot be read.
const std::string& LibraryFolder();

// Adds to List the name, cut at its first ".", of every file (not folder) that matches
// Folder + Mask ("APTWIZ\*.awr").
void ListRuleFiles(std::string_view Folder, std::string_view Mask, std::vector<std::string>& List);

} // namespace dialogs
