// Any bytes as a recent-expression file: the list keeps "(All)" first and at most its limit.
#include "../../FuzzFolder.h"
#include "host/RecentExpressionList.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = fuzz::WriteInput("FuzzRecentFilters.Txt", data, size);
    host::TRecentExpressionList list;
    list.LoadFromFile(file);
    if (list.Count() < 1 || size_t(list.Count()) > host::kMaxRecentExpressions ||
        !list.GetExpression(0)->IsAll)
        std::abort();
    return 0;
}
