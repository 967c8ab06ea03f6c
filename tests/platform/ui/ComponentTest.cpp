/*
 * Ownership between components is tested through what can be seen from outside: the order of
 * destruction, the owner's count and lookups, and the notifications sent when a component moves.
 * Components made with `new` and an owner are freed by that owner, so the tests don't delete them
 * except to show that an early delete is allowed.
 */
#include "platform/ui/Component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui::TComponent;

// Writes its name to a log when freed, so the order of destruction can be read.
class LoggedComponent : public TComponent {
public:
    LoggedComponent(TComponent* owner, std::string name, std::vector<std::string>& log)
        : TComponent(owner), Log_(log) {
        SetName(std::move(name));
    }
    // The base part still exists while this body runs, so the name can be read.
    ~LoggedComponent() override { Log_.push_back(Name()); }

private:
    std::vector<std::string>& Log_;
};

TEST(Component, OwnerFreesWhatItOwnsLastFirst) {
    std::vector<std::string> log;
    {
        LoggedComponent owner(nullptr, "Owner", log);
        new LoggedComponent(&owner, "A", log);
        auto* b = new LoggedComponent(&owner, "B", log);
        new LoggedComponent(b, "B1", log);
        new LoggedComponent(&owner, "C", log);
        // B1 belongs to B, so the owner counts only its three direct components.
        EXPECT_EQ(owner.ComponentCount(), 3);
        // The lookup ignores case: "b" finds "B".
        EXPECT_EQ(owner.FindComponent("b"), b);
        EXPECT_EQ(owner.FindComponent("missing"), nullptr);
    }
    // Each destructor logs before the components it owns go.
    EXPECT_EQ(log, (std::vector<std::string>{"Owner", "C", "B", "B1", "A"}));
}

TEST(Component, ComponentFreedEarlyLeavesItsOwner) {
    // Declared before the owner so that it outlives it, since the destructors still write to it.
    std::vector<std::string> log;
    LoggedComponent owner(nullptr, "Owner", log);
    auto* a = new LoggedComponent(&owner, "A", log);
    new LoggedComponent(&owner, "B", log);
    delete a;
    EXPECT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.FindComponent("A"), nullptr);
    EXPECT_EQ(owner.Components(0)->Name(), "B");
}

TEST(Component, OwnershipMovesAndOthersAreNotified) {
    struct Watcher : TComponent {
        using TComponent::TComponent;
        TComponent* Removed = nullptr;
        TComponent* Inserted = nullptr;
        void Notification(TComponent* c, ui::TOperation op) override {
            (op == ui::opRemove ? Removed : Inserted) = c;
        }
    };
    TComponent first(nullptr);
    Watcher second(nullptr);
    auto* watcher = new Watcher(&first);
    auto* moved = new TComponent(&first);
    EXPECT_EQ(watcher->Inserted, nullptr); // insertions go to the owner only
    // Inserting a component that has an owner takes it from that owner first. The watcher left
    // behind in `first` hears of the removal, and `second` of the insertion.
    second.InsertComponent(moved);
    EXPECT_EQ(moved->Owner(), &second);
    EXPECT_EQ(first.ComponentCount(), 1);
    EXPECT_EQ(watcher->Removed, moved);
    EXPECT_EQ(second.Inserted, moved);
}

TEST(Component, ClassNameIsTheClassWithoutNamespaces) {
    TComponent c(nullptr);
    EXPECT_EQ(c.ClassName(), "TComponent");
    std::vector<std::string> log;
    // The class sits in an unnamed namespace, which must be stripped from the name too.
    EXPECT_EQ(LoggedComponent(nullptr, "x", log).ClassName(), "LoggedComponent");
}

} // namespace
