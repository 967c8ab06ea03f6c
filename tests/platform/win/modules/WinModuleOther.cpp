// A module with one export and no dependency on the project.
#include "platform/win/Export.h"

MODULE_EXPORT const char* OtherName() {
    return "other";
}
