#pragma once
// The ODB++ steps as the step dialogs list them: the engine numbers its steps from 1 and
// answers a count N; steps 1 to N - 1 with a name are listed, the others left out. An entry
// reads "S<number>: <name>".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

struct TListedStep {
    int32_t Number = 0;
    std::string Name;
};

std::vector<TListedStep> ListedSteps(int32_t Document);
std::string StepEntry(const TListedStep& Step);
// The digits between the leading "S" and a ":" that stands as the third, fourth or fifth
// character; 0 for any other text.
int32_t StepOfEntry(std::string_view Entry);

} // namespace dialogs
