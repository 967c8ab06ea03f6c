// A form of many controls against the same number of plain windows: creating it (with its
// windows), painting it into the recorder and freeing it. The control count is a range so
// that the complexity fit shows growth in the number of children.
#include "platform/gdi/Recorder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/win/Window.h"
#include "platform/win/WindowStyles.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Lays the controls out ten to a row, 78 apart across and 24 apart down, starting below the panel.
// Control 23 falls in column 3 of row 2, at x 234 and y 88, and is a label since 23 % 3 is 2. From
// control 240 on, rows start at y 616, below the form's height of 600.
void BuildForm(ui::TForm& form, int32_t count) {
    form.SetBounds(0, 0, 800, 600);
    // The panel comes on top of count, so a form built for 300 has 301 children.
    auto* top = form.add<ui::TPanel>("Top", {0, 0, 800, 30});
    top->SetAlign(ui::alTop);
    for (int32_t i = 0; i < count; ++i) {
        ui::TBounds at{(i % 10) * 78, 40 + (i / 10) * 24, 75, 21};
        std::string name = "Control" + std::to_string(i);
        switch (i % 3) {
        case 0:
            form.add<ui::TButton>(name, at)->SetCaption("Button");
            break;
        case 1:
            form.add<ui::TEdit>(name, at)->SetText("text");
            break;
        default:
            form.add<ui::TLabel>(name, at)->SetCaption("Label");
            break;
        }
    }
}

void FormCreatePaintFree(benchmark::State& state) {
    int32_t count = int32_t(state.range(0));
    for (auto _ : state) {
        auto form = std::make_unique<ui::TForm>(nullptr);
        BuildForm(*form, count);
        form->HandleNeeded();
        // The form's own window is asked for first, then those of its children. Controls that are
        // not a TWinControl fail the cast and are passed over.
        for (int32_t i = 0; i < form->ControlCount(); ++i)
            if (auto* w = dynamic_cast<ui::TWinControl*>(form->Controls(i))) w->HandleNeeded();
        // A new recorder for each pass keeps the recorded operations from piling up from one pass
        // to the next.
        gdi::Recorder recorder;
        gdi::DeviceContext dc(recorder);
        form->PaintTo(dc, 0, 0);
        benchmark::DoNotOptimize(recorder.Ops().size());
        // Frees the form inside the timed loop, while the device context and recorder still exist.
        form.reset();
    }
    state.SetComplexityN(count);
}

// The baseline: the same grid of child windows under one parent, without the panel, captions or
// painting.
void PlainWindows(benchmark::State& state) {
    int32_t count = int32_t(state.range(0));
    for (auto _ : state) {
        win::TCreateParams parent;
        parent.ClassName = "Parent";
        parent.Bounds = win::Bounds(0, 0, 800, 600);
        win::HWND top = win::CreateWindowEx(parent);
        for (int32_t i = 0; i < count; ++i) {
            win::TCreateParams child;
            child.ClassName = "Child";
            child.Style = win::WS_CHILD | win::WS_VISIBLE;
            child.Parent = top;
            child.Bounds = win::Bounds((i % 10) * 78, 40 + (i / 10) * 24, 75, 21);
            benchmark::DoNotOptimize(win::CreateWindowEx(child));
        }
        // The child handles are not kept, so freeing the children rests on the Win32 rule that
        // destroying a parent destroys its child windows.
        win::DestroyWindow(top);
    }
    state.SetComplexityN(count);
}

// Each count doubles the one before, so a linear cost doubles at each step. Complexity without an
// argument lets the library choose the curve that fits best.
BENCHMARK(FormCreatePaintFree)
    ->Arg(300)
    ->Arg(600)
    ->Arg(1200)
    ->Arg(2400)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainWindows)
    ->Arg(300)
    ->Arg(600)
    ->Arg(1200)
    ->Arg(2400)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
