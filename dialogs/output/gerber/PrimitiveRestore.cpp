/*
 * Keeps the first state of primitives that an export may alter and writes it back through the
 * engine. Remember copies kind, step and the used part of the path; Restore puts them back and
 * forgets them, so the call from the destructor does nothing after an explicit one.
 */
#include "dialogs/output/gerber/PrimitiveRestore.h"

#include <algorithm>

namespace dialogs {

namespace {

bool MayChange(const TBeamData& Beam) {
    if (Beam.Kind == kBeamKindPolygonCutOut) return true;
    const auto& entries = Beam.GCodes.List.Items;
    // The clamp keeps the count within the list, so the end iterator stays valid.
    const size_t count = static_cast<size_t>(std::clamp(Beam.PathCount, 0, Beam.GCodes.List.Count()));
    return std::any_of(entries.begin(), entries.begin() + count,
                       [](const TGCodeRecord& e) { return e.Code != kGCodeLine; });
}

} // namespace

void TPrimitiveRestore::Remember(const TBeamData& Beam) {
    // A primitive met again is skipped, since by then it may already be changed.
    if (!MayChange(Beam) || originals.count(Beam.Primitive)) return;
    const auto& entries = Beam.GCodes.List.Items;
    const size_t count = static_cast<size_t>(std::clamp(Beam.PathCount, 0, Beam.GCodes.List.Count()));
    originals.emplace(Beam.Primitive,
                      TOriginal{Beam.Kind, Beam.Step, {entries.begin(), entries.begin() + count}});
}

void TPrimitiveRestore::Restore() {
    TBeamData beam(document, 0);
    for (const auto& [primitive, original] : originals) {
        beam.SetBeam(primitive);
        // Filling the beam first means that only the remembered values are replaced.
        beam.Transfer(kEngineFills);
        beam.Kind = original.Kind, beam.Step = original.Step;
        const size_t count = std::min(original.Path.size(), beam.GCodes.List.Items.size());
        std::copy_n(original.Path.begin(), count, beam.GCodes.List.Items.begin());
        beam.Transfer(kEngineWrites);
    }
    originals.clear();
}

} // namespace dialogs
