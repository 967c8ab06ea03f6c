// Handles of live documents: handed out once, found only while the document lives.
#include "server/LiveDocumentRegistry.h"

#include <gtest/gtest.h>

using namespace plotwise;

namespace {

struct TDocument {
    int Id;
};

// Handles count up from 1, and a removal leaves a gap: after 1 is removed, the next document gets
// 3. An old handle therefore cannot come to mean a newer document.
TEST(LiveDocumentRegistry, FindsOnlyLiveDocumentsAndNeverReusesAHandle) {
    TLiveDocumentRegistry<TDocument> registry;
    TDocument first{1}, second{2}, third{3};
    const int32_t a = registry.Add(&first);
    const int32_t b = registry.Add(&second);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    registry.Remove(a);
    const int32_t c = registry.Add(&third);
    EXPECT_EQ(c, 3);
    // Besides the two live documents: a removed handle, two values below the first handle, and 4,
    // which would be next but is not handed out yet.
    const std::pair<int32_t, TDocument*> lookups[] = {{a, nullptr}, {b, &second},  {c, &third},
                                                      {0, nullptr}, {-1, nullptr}, {4, nullptr}};
    for (const auto& [handle, expected] : lookups) EXPECT_EQ(registry.Find(handle), expected) << handle;
    registry.Remove(99); // unknown: nothing changes
    EXPECT_EQ(registry.Count(), 2u);
}

// The answer 0 lies below the first handle, 1, so a caller can tell it from a document's handle.
// No entry is made.
TEST(LiveDocumentRegistry, RefusesNoDocument) {
    TLiveDocumentRegistry<TDocument> registry;
    EXPECT_EQ(registry.Add(nullptr), 0);
    EXPECT_EQ(registry.Count(), 0u);
}

} // namespace
