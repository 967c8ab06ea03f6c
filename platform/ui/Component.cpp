#include "platform/ui/Component.h"

#include <algorithm>

namespace ui {

bool SameText(std::string_view a, std::string_view b) {
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : char(c); };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

TComponent::TComponent(TComponent* owner) {
    if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
    State_ |= csDestroying;
    DestroyComponents();
    if (Owner_) {
        // Freed directly rather than by the owner: the owner lets go without freeing again.
        Owner_->Release(this).release();
    }
}

void TComponent::DestroyComponents() {
    // Last owned first. Each leaves the list before it is freed, keeping its owner during its
    // own destruction as the platform does.
    while (!Components_.empty()) {
        std::unique_ptr<TComponent> last = std::move(Components_.back());
        Components_.pop_back();
        last->State_ |= csDestroying;
        last.reset();
    }
}

void TComponent::SetName(std::string name) {
    Name_ = std::move(name);
}

TComponent* TComponent::Components(int32_t index) const {
    if (index < 0 || index >= ComponentCount()) return nullptr;
    return Components_[size_t(index)].get();
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (const auto& c : Components_)
        if (SameText(c->Name(), name)) return c.get();
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
    if (!component || component->Owner_ == this) return;
    std::unique_ptr<TComponent> held =
        component->Owner_ ? component->Owner_->Release(component) : std::unique_ptr<TComponent>(component);
    component->Owner_ = this;
    Components_.push_back(std::move(held));
    // Only the owner hears of an insertion, so building a form of many components stays linear.
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    if (component && component->Owner_ == this) Release(component).release();
}

std::unique_ptr<TComponent> TComponent::Release(TComponent* component) {
    // Searched from the back: components usually go in the reverse order of their creation.
    auto it = std::find_if(Components_.rbegin(), Components_.rend(),
                           [&](const std::unique_ptr<TComponent>& c) { return c.get() == component; });
    if (it == Components_.rend()) return nullptr;
    std::unique_ptr<TComponent> held = std::move(*it);
    Components_.erase(std::next(it).base());
    component->Owner_ = nullptr;
    if (!Destroying())
        for (const auto& c : Components_) c->Notification(component, opRemove);
    return held;
}

void TComponent::Notification(TComponent*, TOperation) {}

} // namespace ui
