/*
 * Lets callers outside the module run the panelizing dialogs through plain functions. Each one
 * creates its dialog inside Guarded, with 0 as the second argument, runs it and reports the
 * outcome as a number. The venting and step-and-repeat dialogs hand their results back through
 * pointers, written only after the dialog was accepted; the other three take no result pointers.
 */
#include "dialogs/editing/panelize/PanelizeExports.h"

#include "dialogs/core/library/ExportGuard.h"
#include "dialogs/editing/panelize/CopperPourDlg.h"
#include "dialogs/editing/panelize/Draw2FlashDlg.h"
#include "dialogs/editing/panelize/EditArrayDlg.h"
#include "dialogs/editing/panelize/StepRepeatDlg.h"
#include "dialogs/editing/panelize/VentingDlg.h"

#include "platform/win/Buffer.h"

#include <algorithm>

using namespace dialogs;

namespace {

// A null pointer means the caller does not want that value. T is deduced from both arguments, so a
// value whose type differs from the target's does not compile.
template <class T> void Give(T* pointer, T value) {
    if (pointer) *pointer = value;
}

// No length is passed: a non-null target must have room for kLayerFlagCount entries.
void GiveFlags(int32_t* pointer, const std::array<int32_t, kLayerFlagCount>& flags) {
    if (pointer) std::copy(flags.begin(), flags.end(), pointer);
}

} // namespace

MODULE_EXPORT int32_t QUILLON_RunVentingDialog(int32_t* VentType, int32_t* Image, int32_t* DCode,
                                               double* XStep, double* YStep, int32_t* LayerFlags) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TVentingDlg>();
            // On 0 the caller's variables keep their old contents.
            if (!dialog->RunDialog()) return 0;
            Give(VentType, dialog->Type()), Give(Image, dialog->Image()), Give(DCode, dialog->DCode());
            Give(XStep, dialog->XStep()), Give(YStep, dialog->YStep());
            GiveFlags(LayerFlags, dialog->LayerFlags());
            return 1;
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunCopperPourDialog() {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TCopperPourDlg>();
            return ExportResult(dialog->RunDialog());
        },
        0);
}

// The four coordinates go in; the pointers after them only receive results.
MODULE_EXPORT int32_t QUILLON_RunStepRepeatDialog(
    int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, double* ImageX, double* ImageY, double* SheetX,
    double* SheetY, double* BorderX, double* BorderY, int32_t* OffsetX, int32_t* OffsetY, int32_t* Columns,
    int32_t* Rows, char* StepText, int32_t* UseStepRepeat, int32_t* CreateOdbStep, int32_t* UseVenting,
    int32_t* VentType, int32_t* VentImage, int32_t* VentDCode, double* VentXStep, double* VentYStep,
    int32_t* VentLayerFlags) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TStepRepeatDlg>(X1, Y1, X2, Y2);
            if (!dialog->RunDialog()) return 0;
            // Refers into the dialog, so the values must be copied out before the lambda ends and
            // destroys it.
            const TStepRepeatResult& r = dialog->Result();
            Give(ImageX, r.ImageX), Give(ImageY, r.ImageY), Give(SheetX, r.SheetX), Give(SheetY, r.SheetY);
            Give(BorderX, r.BorderX), Give(BorderY, r.BorderY), Give(OffsetX, r.OffsetX),
                Give(OffsetY, r.OffsetY);
            Give(Columns, r.Columns), Give(Rows, r.Rows);
            // The caller's buffer must hold win::kTextBufferSize characters, as its real size is
            // not known here.
            if (StepText) win::CopyToBuffer(StepText, win::kTextBufferSize, r.StepText);
            Give(UseStepRepeat, r.UseStepRepeat), Give(CreateOdbStep, r.CreateOdbStep),
                Give(UseVenting, r.UseVenting);
            // The venting values are handed over whatever UseVenting says, so the caller has to
            // look at that flag first.
            Give(VentType, r.Venting.Type), Give(VentImage, r.Venting.Image),
                Give(VentDCode, r.Venting.DCode);
            Give(VentXStep, r.Venting.XStep), Give(VentYStep, r.Venting.YStep);
            GiveFlags(VentLayerFlags, r.Venting.Flags);
            return 1;
        },
        0);
}

// Needs no parameters because the dialog fetches the array info itself and sends it back on OK.
MODULE_EXPORT int32_t QUILLON_RunEditArrayDialog() {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TEditArrayDlg>();
            return ExportResult(dialog->RunDialog());
        },
        0);
}

// The dialog compares Mode with kDraw2FlashSelective only, so other values act as auto-detect. The
// chosen options reach the caller through the settings file, not through the return value.
MODULE_EXPORT int32_t QUILLON_RunDraw2FlashDialog(int32_t Mode) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TDraw2FlashDlg>(Mode);
            return ExportResult(dialog->RunDialog());
        },
        0);
}
