#pragma once
// Tells from the first bytes of a file that libgerbv's file-type scan would find it to be
// RS-274-X, so that the file can go to libgerbv's RS-274-X parser without that scan, which reads
// the whole file line by line (on a large layer it costs as much as the parse).
//
// libgerbv reads the file in lines of at most 199 bytes, each up to its first zero byte, and
// calls it RS-274-X when, over all lines, it has met "%ADD", a "D0", "D2", "M0" or "M2", a "*",
// and a line whose first X or first Y is followed by a digit. Each finding only ever adds to the
// verdict, so finding them all in whole lines at the start of a file settles it. This answers
// true only then: a line that is too long or holds a zero byte is passed over, and a file that
// does not show every sign in its first bytes is left to libgerbv's own scan.
#include <string_view>

namespace camvyro {

inline constexpr size_t kRs274xSignatureBytes = 64 * 1024;

// bytes are the start of a file; wholeFile says that they are all of it.
bool ShowsRs274xSignature(std::string_view bytes, bool wholeFile);

} // namespace camvyro
