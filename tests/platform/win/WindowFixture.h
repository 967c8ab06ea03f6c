#pragma once
// Windows whose procedure logs every message it gets, and a clean state around each test.
#include "platform/win/Caret.h"
#include "platform/win/Clock.h"
#include "platform/win/Focus.h"
#include "platform/win/Input.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Monitors.h"
#include "platform/win/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace wintest {

using namespace win;

struct TLogged {
    HWND Window;
    UINT Message;
    WPARAM WParam;
    LPARAM LParam;
    friend bool operator==(const TLogged&, const TLogged&) = default;
};

class TWindowTest : public ::testing::Test {
protected:
    TWindowTest() : Logger([this](HWND h, UINT m, WPARAM w, LPARAM l) { return Handle(h, m, w, l); }) {}

    void TearDown() override {
        OnMessage = nullptr; // it may capture the test body's locals, gone by now
        for (HWND top : GetChildWindows(0)) DestroyWindow(top);
        DestroyCaret();
        ClearMessageQueue();
        ResetInputState();
        ResetMonitors();
        UseRealClock();
    }

    // A logging window; top level when parent is 0.
    HWND Make(HWND parent, TRect bounds, DWORD style = WS_VISIBLE, const char* text = "") {
        TCreateParams p;
        p.ClassName = "TTestWindow";
        p.Text = text;
        p.Style = style | (parent ? WS_CHILD : 0);
        p.Bounds = bounds;
        p.Parent = parent;
        p.WndProc = Logger.Proc();
        return CreateWindowEx(p);
    }

    // The logged messages among `messages` (all when empty), in order.
    std::vector<TLogged> Logged(std::vector<UINT> messages = {}) const {
        std::vector<TLogged> out;
        for (const TLogged& l : Log) {
            if (messages.empty() || std::find(messages.begin(), messages.end(), l.Message) != messages.end())
                out.push_back(l);
        }
        return out;
    }

    // Runs before the default handling of each message; answers true to stop there with `result`.
    std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)> OnMessage;
    std::vector<TLogged> Log;

private:
    LRESULT Handle(HWND h, UINT m, WPARAM w, LPARAM l) {
        Log.push_back(TLogged{h, m, w, l});
        LRESULT result = 0;
        if (OnMessage && OnMessage(h, m, w, l, result)) return result;
        return DefWindowProc(h, m, w, l);
    }

    TWindowProcedure Logger;
};

// Takes and dispatches every message the queue has now; answers how many.
inline int PumpMessages() {
    int count = 0;
    TMsg msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE) && msg.message != WM_QUIT) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
        ++count;
    }
    return count;
}

} // namespace wintest
