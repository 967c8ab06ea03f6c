#pragma once
// What a long task asks of the window it runs under: whether to go on, and a step.
#include <cstdint>

namespace dialogs {

class IExportProgress {
public:
    virtual bool Continue() const = 0;
    // Done units of work out of Total.
    virtual void Step(int32_t Done, int32_t Total) = 0;

protected:
    ~IExportProgress() = default;
};

} // namespace dialogs
