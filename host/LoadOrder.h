#pragma once
// A module's units, started in their load order and finished in the reverse order. Both
// libraries run their initialisation and finalisation through this, each with its own table.
#include <iterator>
#include <span>

namespace host {

struct TLoadStep {
    void (*Start)();
    void (*Finish)();
};

inline void NothingToFinish() {}

inline void StartInLoadOrder(std::span<const TLoadStep> steps) {
    for (const TLoadStep& step : steps) step.Start();
}

inline void FinishInReverseOrder(std::span<const TLoadStep> steps) {
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) step->Finish();
}

} // namespace host
