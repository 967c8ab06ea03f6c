#pragma once
// Runs an action when the scope is left, however it is left: the clean-up a step owes the
// engine even when an internal check ends it.
#include <utility>

namespace plotwise {

template <class Action> class TOnExit {
public:
    explicit TOnExit(Action action) : Action_(std::move(action)) {}
    ~TOnExit() { Action_(); }
    TOnExit(const TOnExit&) = delete;
    TOnExit& operator=(const TOnExit&) = delete;

private:
    Action Action_;
};

} // namespace plotwise
