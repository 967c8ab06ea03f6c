#pragma once
// Window procedures. A procedure is any C++ callable; it is registered once and known by a
// WNDPROC number, which is what a window stores, GetWindowLongPtr(GWLP_WNDPROC) answers and
// CallWindowProc takes, so a procedure can be replaced and chained like the platform's.
//
// Rules:
// - Numbers start at 1 and are never reused. 0 means "no procedure": a window created with 0
//   uses DefWindowProc.
// - Calling an unregistered or stale number (its owner has gone) answers DefWindowProc's
//   result instead of calling freed code.
// - A procedure being called stays alive until the call returns, even when it is unregistered
//   or replaced during the call.
#include "platform/win/WinTypes.h"

#include <functional>

namespace win {

using WindowProcedure = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;
using WNDPROC = intptr_t;

WNDPROC RegisterWindowProc(WindowProcedure procedure);
void UnregisterWindowProc(WNDPROC proc);

// Calls the registered procedure with that number; see the rules above for 0 and stale numbers.
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Owns one registered procedure for as long as it lives: the usual way an object binds its
// window procedure to itself (a control, a form replacing another window's procedure).
class TWindowProcedure {
public:
    TWindowProcedure() = default;
    explicit TWindowProcedure(WindowProcedure procedure) : Proc_(RegisterWindowProc(std::move(procedure))) {}
    ~TWindowProcedure() { UnregisterWindowProc(Proc_); }
    TWindowProcedure(TWindowProcedure&& other) noexcept : Proc_(other.Proc_) { other.Proc_ = 0; }
    TWindowProcedure& operator=(TWindowProcedure&& other) noexcept {
        if (this != &other) {
            UnregisterWindowProc(Proc_);
            Proc_ = other.Proc_;
            other.Proc_ = 0;
        }
        return *this;
    }
    TWindowProcedure(const TWindowProcedure&) = delete;
    TWindowProcedure& operator=(const TWindowProcedure&) = delete;

    WNDPROC Proc() const { return Proc_; }

private:
    WNDPROC Proc_ = 0;
};

} // namespace win
