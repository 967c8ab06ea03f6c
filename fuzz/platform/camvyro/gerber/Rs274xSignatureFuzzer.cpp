// Any bytes as the start of a file and as a whole file: the signature is read within them, and
// whenever a whole file shows it, libgerbv's own file-type scan calls that file RS-274-X.
#include "../../../FuzzFolder.h"
#include "platform/camvyro/gerber/LibgerbvFile.h"
#include "platform/camvyro/gerber/Rs274xSignature.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void Check(bool rule, const char* text) {
    if (rule) return;
    std::fprintf(stderr, "rule broken: %s\n", text);
    std::abort();
}

bool LibgerbvCallsItRs274x(const std::string& path) {
    gerb_file_t* fd = gerb_fopen(path.c_str());
    if (fd == nullptr) return false;
    gboolean binary = FALSE;
    const bool rs274x = gerber_is_rs274x_p(fd, &binary) != FALSE;
    gerb_fclose(fd);
    return rs274x;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool startShows = camvyro::ShowsRs274xSignature(bytes, false);
    const bool fileShows = camvyro::ShowsRs274xSignature(bytes, true);
    Check(!startShows || fileShows, "what the start of a file shows, the whole file shows");
    if (!fileShows) return 0;
    Check(LibgerbvCallsItRs274x(fuzz::WriteInput("layer.gbr", data, size)),
          "a file that shows the signature is RS-274-X to libgerbv");
    return 0;
}
