/*
 * Exposes the NC dialogs to the engine as plain functions. The modal ones create a dialog and run
 * it; those with output pointers fill them only after acceptance, so a cancelled dialog leaves the
 * caller's values alone. The route path functions instead look up one long-lived window on each
 * call and do nothing, or give a negative answer, when there is none. Every body runs inside
 * Guarded; functions with a result also pass it a second value equal to that negative answer.
 */
#include "dialogs/output/nc/NCExports.h"

#include "dialogs/core/library/ExportGuard.h"
#include "dialogs/output/nc/AutoRoutePCBDlg.h"
#include "dialogs/output/nc/DrillEasyDlg.h"
#include "dialogs/output/nc/DrillImportDlg.h"
#include "dialogs/output/nc/DrillMillExportDlg.h"
#include "dialogs/output/nc/DrillTextDlg.h"
#include "dialogs/output/nc/MillAddDlg.h"
#include "dialogs/output/nc/MillingDlg.h"
#include "dialogs/output/nc/ToolPathCamDlg.h"
#include "dialogs/output/nc/ToolPathOptionsDlg.h"
#include "dialogs/output/nc/ToolTableDlg.h"
#include "platform/win/Buffer.h"

using namespace dialogs;

MODULE_EXPORT int32_t QUILLON_RunToolTableDialog(int32_t DocHandle, uint8_t Kind) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TToolTableDlg>(DocHandle, Kind);
            return ExportResult(dialog->RunDialog());
        },
        0);
}

// The tool number isn't part of this result, which only tells whether the dialog was accepted.
MODULE_EXPORT int32_t QUILLON_RunMillAddDialog(int32_t DocHandle) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TMillAddDlg>(DocHandle);
            return ExportResult(dialog->RunDialog());
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunDrillMillImportDialog(int32_t Document, int32_t IsDrill) {
    return Guarded(
        [&]() -> int32_t {
            // Only the low byte decides: 256 arrives as 0 and means mill/rout, 257 arrives as 1
            // and means drill.
            auto dialog =
                CreateDorvelDialog<TDrillMillImportDlg>(Document, static_cast<uint8_t>(IsDrill & 0xFF));
            return ExportResult(dialog->RunDialog());
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunDrillMillExportDialog(int32_t Document, int32_t IsDrill) {
    return Guarded(
        [&]() -> int32_t {
            // Cut to the low byte as in the import, so both dialogs take the same IsDrill alike.
            auto dialog =
                CreateDorvelDialog<TDrillMillExportDlg>(Document, static_cast<uint8_t>(IsDrill & 0xFF));
            return ExportResult(dialog->RunDialog());
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunDrillEasyDialog() {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TDrillEasyDlg>();
            return ExportResult(dialog->RunDialog());
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunDrillTextDialog(double* Height, int32_t* Orientation, char* Message) {
    return Guarded(
        [&]() -> int32_t {
            // The text is copied before the dialog opens, because Message is also the output
            // buffer and is overwritten after OK. A null Message starts the dialog with an empty
            // text, a null Height with 0.0.
            const std::string message =
                Message ? std::string(win::BufferText(Message, win::kTextBufferSize)) : "";
            auto dialog = CreateDorvelDialog<TDrillTextDlg>(Height ? *Height : 0.0, message);
            // Leaving here keeps all three outputs untouched. After OK each pointer is tested by
            // itself, so a caller may pass null for a value it doesn't want.
            if (!dialog->RunDialog()) return 0;
            if (Height) *Height = dialog->Height();
            if (Orientation) *Orientation = dialog->Orientation();
            if (Message) win::CopyToBuffer(Message, win::kTextBufferSize, dialog->Message());
            return 1;
        },
        0);
}

namespace {

// T is deduced from both arguments, so pointer and value must have exactly the same type; an
// int32_t value for a double pointer doesn't compile. A null pointer drops the value.
template <class T> void Give(T* pointer, T value) {
    if (pointer) *pointer = value;
}

// Serves both as the answer without a window and as the value given to Guarded, so the two cases
// look the same to the caller.
constexpr int32_t kNoWindowAnswer = -1;

} // namespace

MODULE_EXPORT int32_t QUILLON_RunMillingDialog(int32_t* Tool, int32_t* Layer, int32_t* Delete) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TMillingDlg>();
            if (!dialog->RunDialog()) return 0;
            // The results are fields of the dialog, so they have to be copied before it goes out
            // of scope at the end of this body.
            Give(Tool, dialog->ToolNumber), Give(Layer, dialog->TargetLayer), Give(Delete, dialog->DeleteOld);
            return 1;
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunAutoRoutePCBDialog(int32_t* Tool, double* Radius, double* Plunge,
                                                    double* Retract) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TAutoRoutePCBDlg>();
            // Returning before the first Give means that either none of the outputs is written or
            // each one with a non-null pointer is.
            if (!dialog->RunDialog()) return 0;
            Give(Tool, dialog->ToolNumber), Give(Radius, dialog->ToolRadius);
            Give(Plunge, dialog->PlungeExtension), Give(Retract, dialog->RetractExtension);
            return 1;
        },
        0);
}

// With a window already there, this refreshes its tool list instead of making a second window.
MODULE_EXPORT int32_t QUILLON_ToolPathCam_Create() {
    return Guarded([&]() -> int32_t { return CreateToolPathWindow() ? 1 : 0; }, 0);
}

// Without a window this resets an empty pointer, which does nothing.
MODULE_EXPORT void QUILLON_ToolPathCam_Destroy() {
    Guarded([&] { DestroyToolPathWindow(); });
}

MODULE_EXPORT int32_t QUILLON_ToolPathCam_IsCreated() {
    return Guarded([&]() -> int32_t { return ToolPathWindow() ? 1 : 0; }, 0);
}

MODULE_EXPORT void QUILLON_ToolPathCam_SetMode(int32_t Mode) {
    Guarded([&] {
        // The window is looked up on each call and its pointer never kept, since a destroy call
        // may have come in between.
        if (TToolPathCamDlg* window = ToolPathWindow()) window->SetMode(Mode);
    });
}

MODULE_EXPORT void QUILLON_ToolPathCam_SetModify(int32_t Modify) {
    Guarded([&] {
        if (TToolPathCamDlg* window = ToolPathWindow()) window->SetModify(Modify);
    });
}

// Checks the matching button without applying the path.
MODULE_EXPORT void QUILLON_ToolPathCam_SetSide(int32_t Side) {
    Guarded([&] {
        if (TToolPathCamDlg* window = ToolPathWindow()) window->SetSide(Side);
    });
}

// Selects the tool's entry without applying the path. It belongs after Create, which puts the list
// of an existing window back on its first entry.
MODULE_EXPORT void QUILLON_ToolPathCam_SetTool(int32_t Tool) {
    Guarded([&] {
        if (TToolPathCamDlg* window = ToolPathWindow()) window->SetTool(Tool);
    });
}

MODULE_EXPORT void QUILLON_ToolPathCam_SetCompensation(const char* Text) {
    Guarded([&] {
        // A null Text clears the compensation.
        if (TToolPathCamDlg* window = ToolPathWindow())
            window->SetCompensation(Text ? std::string(win::BufferText(Text, win::kTextBufferSize)) : "");
    });
}

// Gives no answer, unlike the modal dialogs: the window's OK and Cancel buttons call the engine
// themselves.
MODULE_EXPORT void QUILLON_ToolPathCam_ShowDialog() {
    Guarded([&] {
        if (TToolPathCamDlg* window = ToolPathWindow()) window->Show();
    });
}

MODULE_EXPORT int32_t QUILLON_ToolPathCam_GetSide() {
    return Guarded(
        [&]() -> int32_t {
            const TToolPathCamDlg* window = ToolPathWindow();
            return window ? window->Side() : kNoWindowAnswer;
        },
        kNoWindowAnswer);
}

MODULE_EXPORT int32_t QUILLON_ToolPathCam_GetTool() {
    return Guarded(
        [&]() -> int32_t {
            const TToolPathCamDlg* window = ToolPathWindow();
            // With a window the answer can be -1 as well, after the user picked an entry without a
            // size.
            return window ? window->ToolNumber() : kNoWindowAnswer;
        },
        kNoWindowAnswer);
}

MODULE_EXPORT void QUILLON_ToolPathCam_GetCompensation(char* Buffer) {
    Guarded([&] {
        const TToolPathCamDlg* window = ToolPathWindow();
        // Without a window Buffer isn't even emptied; what it held before stays.
        if (window && Buffer) win::CopyToBuffer(Buffer, win::kTextBufferSize, window->Compensation());
    });
}

MODULE_EXPORT int32_t QUILLON_RunToolPathOptionsDialog() {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TToolPathOptionsDlg>();
            return ExportResult(dialog->RunDialog());
        },
        0);
}
