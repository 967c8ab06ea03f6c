#pragma once
// The part list file "PARTS.INF" beside the dialogs library: the part descriptions users have
// given, one per line (CR LF), shared by every document. Written whole, sorted without regard
// to case and without repeats that differ only in case.
#include <string>
#include <vector>

namespace dialogs {

inline constexpr const char* kPartListFileName = "PARTS.INF";

// The file beside the library.
std::string PartListFilePath();
// Every line of the file, whole, since the file is rewritten from them; none when it is absent.
std::vector<std::string> ReadPartList(const std::string& Path);
// The descriptions sorted, one a line; of those that differ only in case the first is kept; false when the
// file cannot be written (then it is left as it was).
bool WritePartList(const std::string& Path, const std::vector<std::string>& Descriptions);

} // namespace dialogs
