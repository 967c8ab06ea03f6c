/*
 * Turns a document's named ODB++ steps into list entries and turns an entry's text back into its
 * step number, so that a dialog can tell the step from the row the user picked.
 */
#include "dialogs/editing/steps/StepEntries.h"

#include "binding/CAMApi.h"
#include "platform/win/Buffer.h"
#include "platform/win/WinTypes.h"

#include <cctype>

namespace dialogs {
namespace {
constexpr int32_t kRead = 1;
} // namespace

std::vector<TListedStep> ListedSteps(int32_t Document) {
    std::vector<TListedStep> steps;
    const int32_t count = CAMApi::CAMAPI_QueryDocumentData_StepNameSize(Document);
    for (int32_t step = 1; step < count; ++step) {
        // Zeroed first, so a step for which no name is written counts as unnamed.
        char name[win::kTextBufferSize] = {};
        CAMApi::CAMAPI_QueryDocumentData_StepName(kRead, Document, step, name);
        if (name[0] != '\0') steps.push_back({step, std::string(win::BufferText(name, sizeof name))});
    }
    return steps;
}

std::string StepEntry(const TListedStep& Step) {
    return "S" + std::to_string(Step.Number) + ": " + Step.Name;
}

int32_t StepOfEntry(std::string_view Entry) {
    // The first colon ends the number, whatever the name holds: in "S12: a:b" it stands at index 3
    // and the loop reads 12.
    const size_t colon = Entry.find(':');
    if (Entry.empty() || Entry[0] != 'S' || colon == std::string_view::npos || colon < 2 || colon > 4)
        return 0;
    int32_t step = 0;
    for (size_t i = 1; i < colon; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(Entry[i]))) return 0;
        step = step * 10 + (Entry[i] - '0');
    }
    return step;
}

} // namespace dialogs
