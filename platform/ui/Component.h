#pragma once
// Components: named objects with an owner. An owner holds what it owns and frees it, last
// owned first, when it is freed itself; a component freed before its owner leaves the
// owner's list. The owner is told (Notification) when it takes a component; every component
// the owner holds is told when another of them is removed (unless the owner itself is going),
// so that references between them can be cleared.
#include "platform/ui/Object.h"
#include "platform/ui/UiTypes.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum TOperation { opInsert, opRemove };

using TComponentState = uint32_t;
inline constexpr TComponentState csLoading = 1;
inline constexpr TComponentState csDestroying = 2;
inline constexpr TComponentState csDesigning = 4;

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    const std::string& Name() const { return Name_; }
    virtual void SetName(std::string name);
    TComponent* Owner() const { return Owner_; }

    int32_t ComponentCount() const { return int32_t(Components_.size()); }
    TComponent* Components(int32_t index) const;
    // The owned component of that name, compared without regard to ASCII case; nullptr when none.
    TComponent* FindComponent(std::string_view name) const;

    // Takes ownership of a component (removing it from its previous owner).
    void InsertComponent(TComponent* component);
    // Gives up ownership without freeing it; the caller becomes responsible for it.
    void RemoveComponent(TComponent* component);

    TComponentState ComponentState() const { return State_; }
    bool Destroying() const { return (State_ & csDestroying) != 0; }

    intptr_t Tag() const { return Tag_; }
    void SetTag(intptr_t tag) { Tag_ = tag; }

    // Called once a form and its components are built (the platform's loaded step).
    virtual void Loaded() { State_ &= ~csLoading; }
    // Told of a component this one takes (opInsert), or one of its owner's that goes (opRemove).
    virtual void Notification(TComponent* component, TOperation operation);

protected:
    void SetComponentState(TComponentState state) { State_ = state; }
    // Marks the component (and, for controls, its window) as going; runs first in destruction.
    virtual void BeforeDestruction() {}
    void DestroyComponents();

private:
    std::string Name_;
    TComponent* Owner_ = nullptr;
    std::vector<std::unique_ptr<TComponent>> Components_;
    TComponentState State_ = 0;
    intptr_t Tag_ = 0;

    std::unique_ptr<TComponent> Release(TComponent* component);
};

// ASCII case-insensitive equality, as the platform compares names.
bool SameText(std::string_view a, std::string_view b);

} // namespace ui
