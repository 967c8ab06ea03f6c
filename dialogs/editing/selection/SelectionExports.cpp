/*
 * Exports the selection dialogs as plain functions that answer through pointers. Each creates its
 * dialog, runs it inside Guarded and returns 0 without touching the caller's variables when it is
 * not accepted; otherwise it copies the values out and returns 1. The filter export also reads its
 * parameters, as the dialog's starting state.
 */
#include "dialogs/editing/selection/SelectionExports.h"

#include "dialogs/core/library/ExportGuard.h"
#include "dialogs/editing/selection/PolylineProDlg.h"
#include "dialogs/editing/selection/SelectFilterDlg.h"
#include "dialogs/editing/selection/SpreadDlg.h"
#include "dialogs/editing/selection/TrimSilkscreenDlg.h"
#include "platform/win/Buffer.h"

using namespace dialogs;

namespace {

std::string RangeIn(const char* buffer) {
    return std::string(win::BufferText(buffer, win::kTextBufferSize - 1));
}

// A null pointer means the value is not wanted. T is deduced from both arguments, so the variable
// and the value must have exactly the same type.
template <class T> void Give(T* pointer, T value) {
    if (pointer) *pointer = value;
}

} // namespace

MODULE_EXPORT int32_t QUILLON_RunSelectFilterDialog(int32_t* Mode, char* DcodeRanges, char* LayerRanges) {
    return Guarded(
        [&]() -> int32_t {
            // Without a Mode pointer the dialog starts at 0, flashes and traces.
            TSelectFilter given{Mode ? *Mode : 0, RangeIn(DcodeRanges), RangeIn(LayerRanges)};
            auto dialog = CreateDorvelDialog<TSelectFilterDlg>(std::move(given));
            if (!dialog->RunDialog()) return 0;
            // Refers into the dialog, so the copying has to end before the dialog is destroyed
            // with the lambda's scope.
            const TSelectFilter& chosen = dialog->Filter();
            Give(Mode, chosen.Mode);
            // The caller's buffer must hold kTextBufferSize characters; the dialog has already cut
            // the range to one less.
            if (DcodeRanges) win::CopyToBuffer(DcodeRanges, win::kTextBufferSize, chosen.DcodeRange);
            if (LayerRanges) win::CopyToBuffer(LayerRanges, win::kTextBufferSize, chosen.LayerRange);
            return 1;
        },
        0);
}

// What the variables hold on entry is not read; they only receive the answers.
MODULE_EXPORT int32_t QUILLON_RunSpreadDialog(int32_t* Layer, int32_t* Delete, double* Size) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TSpreadDlg>();
            if (!dialog->RunDialog()) return 0;
            const TSpreadValues& v = dialog->Values();
            Give(Layer, v.Layer), Give(Delete, v.Delete), Give(Size, v.Size);
            return 1;
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunPolyProDialog(int32_t* Join, int32_t* Display, int32_t* Fill,
                                               int32_t* NewLayer, double* Tolerance) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TPolylineProDlg>();
            if (!dialog->RunDialog()) return 0;
            const TPolylineValues& v = dialog->Values();
            Give(Join, v.Join), Give(Display, v.Display), Give(Fill, v.Fill), Give(NewLayer, v.NewLayer);
            // Already converted by the dialog, so it is not in document units.
            Give(Tolerance, v.Tolerance);
            return 1;
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunTrimSilkscreenDialog(double* Clearance, double* MinimumLength,
                                                      int32_t* Copy) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TTrimSilkscreenDlg>();
            if (!dialog->RunDialog()) return 0;
            const TTrimSilkscreenValues& v = dialog->Values();
            // Passed on as the dialog holds them, with no conversion here.
            Give(Clearance, v.Clearance), Give(MinimumLength, v.MinimumLength), Give(Copy, v.Copy);
            return 1;
        },
        0);
}
