/*
 * Runs each DXF import dialog on the engine's call and turns its outcome into a plain return code.
 * Every entry point does its work in a lambda handed to Guarded. The open and wizard dialogs copy
 * their results into the caller's buffers and integers after OK, while the advanced and text
 * dialogs report only through ExportResult.
 */
#include "dialogs/output/dxf/DxfImportExports.h"

#include "dialogs/core/library/ExportGuard.h"
#include "dialogs/output/dxf/DxfAdvancedDlg.h"
#include "dialogs/output/dxf/DxfTextDlg.h"
#include "dialogs/output/dxf/DxfWizardDlg.h"
#include "dialogs/output/dxf/OpenDxfDlg.h"
#include "platform/camvyro/DxfImportInterface.h"
#include "platform/win/Buffer.h"

using namespace dialogs;

namespace {

// A null buffer is skipped, so a caller may leave out a text it does not need.
void CopyOut(char* buffer, size_t size, const std::string& text) {
    if (buffer) win::CopyToBuffer(buffer, size, text);
}

} // namespace

MODULE_EXPORT int32_t QUILLON_RunOpenDxfDialog(char* Merges, char* Styles, char* Layers, char* OnOff,
                                               char* Options, char* Scale, int32_t* Units) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TOpenDxfDlg>();
            if (!dialog->RunDialog()) return 0;
            // The dialog refused any text longer than its buffer, so nothing is cut here.
            char* const buffers[] = {Merges, Styles, Layers, OnOff, Options, Scale};
            // Row i of kOpenDxfResultTexts describes buffers[i], so the array above must keep that
            // table's order and length. The row's member pointers pick the buffer size and the
            // result text.
            for (size_t i = 0; i < kOpenDxfResultTexts.size(); ++i) {
                const TOpenDxfResultText& t = kOpenDxfResultTexts[i];
                CopyOut(buffers[i], camvyro::kOpenDxfBufferSizes.*t.Size, dialog->Result.*t.Text);
            }
            if (Units) *Units = dialog->Result.Units;
            return 1;
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunDxfWizardDialog(char* Preset, int32_t* ImportType, int32_t* Units) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TDxfWizardDlg>();
            // Leaves before the first copy, so the caller's values stay untouched.
            if (!dialog->RunDialog()) return 0;
            CopyOut(Preset, camvyro::kDxfPresetBufferSize, dialog->Preset);
            if (ImportType) *ImportType = dialog->ImportType;
            if (Units) *Units = dialog->Units;
            return 1;
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunDxfAdvancedDialog() {
    return Guarded(
        [&]() -> int32_t { return ExportResult(CreateDorvelDialog<TDXFAdvancedDlg>()->RunDialog()); }, 0);
}

MODULE_EXPORT int32_t QUILLON_RunDxfTextDialog() {
    return Guarded([&]() -> int32_t { return ExportResult(CreateDorvelDialog<TDxfTextDlg>()->RunDialog()); },
                   0);
}
