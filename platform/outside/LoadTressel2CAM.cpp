// The outside import library that turns a Zentrix ASCII file into CAM data. The stand-in
// imports nothing: it records each call and answers as it is told, through two settings
// that survive the library being loaded and released around every import:
//   LOADTRESSEL_LOG   a file that gets one line "ImportFileIntoPlotwise <file> <value>" per call
//   LOADTRESSEL_FAIL  when "1", the import fails (answers 0); otherwise it answers 1
#include "platform/win/Export.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

MODULE_EXPORT int32_t ImportFileIntoPlotwise(const char* fileName, int32_t* value) {
    if (const char* log = std::getenv("LOADTRESSEL_LOG"); log && *log) {
        if (FILE* f = std::fopen(log, "a")) {
            std::fprintf(f, "ImportFileIntoPlotwise %s %d\n", fileName ? fileName : "",
                         value ? static_cast<int>(*value) : -1);
            std::fclose(f);
        }
    }
    const char* fail = std::getenv("LOADTRESSEL_FAIL");
    return (fail && std::strcmp(fail, "1") == 0) ? 0 : 1;
}
