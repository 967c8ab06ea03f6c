#pragma once
// Parsed settings files by path. Every read asks the disk for the file's stamp; a parsed copy
// serves only while the stamp is the one it was parsed from and has settled, so a change by
// any other writer (another object, library or process) is seen by the next read.
#include <memory>
#include <string>

#include "platform/win/IniDocument.h"

namespace win {

// The file as it is on disk now; an empty document when it is absent or cannot be read.
std::shared_ptr<const IniDocument> LoadIniDocument(const std::string& path);

} // namespace win
