/*
 * Hands one engine to a whole component tree, depth first, with a set of visited components shared
 * by the recursion; a null engine clears the links.
 */
#include "platform/ui/packs/ThemedControls.h"

#include <set>

namespace ui::packs {
namespace {

void Apply(TComponent& component, TTeThemeEngine* engine, std::set<TComponent*>& done) {
    // A control can be reached both as a child and as an owned component; the second visit stops
    // here.
    if (!done.insert(&component).second) return;
    if (TThemeEngineLink* link = ThemeEngineProperty(&component)) link->SetThemeEngine(engine);
    if (auto* windowed = dynamic_cast<TWinControl*>(&component)) {
        for (int32_t i = 0; i < windowed->ControlCount(); ++i) Apply(*windowed->Controls(i), engine, done);
    }
    for (int32_t i = 0; i < component.ComponentCount(); ++i) Apply(*component.Components(i), engine, done);
}

} // namespace

TThemeEngineLink* ThemeEngineProperty(TComponent* component) {
    return dynamic_cast<TThemeEngineLink*>(component);
}

void ApplyThemeEngine(TComponent& root, TTeThemeEngine* engine) {
    std::set<TComponent*> done;
    Apply(root, engine, done);
}

} // namespace ui::packs
