/*
 * Bridges the engine's plain C calls to the text dialogs, passing numbers through pointers and
 * strings through fixed-size buffers. In edit mode the arguments fill the dialog's starting
 * values, and otherwise it starts from a default value set. After OK the results travel back
 * through the same pointers, and a null pointer skips that value in both directions.
 */
#include "dialogs/editing/text/TextExports.h"

#include "dialogs/core/library/ExportGuard.h"
#include "dialogs/editing/text/DimensionSettingsDlg.h"
#include "dialogs/editing/text/TextDlg.h"
#include "platform/win/Buffer.h"

using namespace dialogs;

MODULE_EXPORT int32_t QUILLON_RunDimensionSettingsDialog() {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TDimensionSettingsDlg>();
            return ExportResult(dialog->RunDialog());
        },
        0);
}

namespace {

// A null pointer reads as zero, so a caller may leave out a value it does not have.
template <class T> T ValueAt(const T* pointer) {
    return pointer ? *pointer : T{};
}

template <class T> void Give(T* pointer, T value) {
    if (pointer) *pointer = value;
}

} // namespace

MODULE_EXPORT int32_t QUILLON_RunTextDialog(int32_t EditMode, int32_t Bold, int32_t Fill, double Quality,
                                            double* Height, double* Rotation, double* XScale,
                                            int32_t* TrueType, int32_t* Italic, int32_t* Mirror,
                                            int32_t* Justify, char* Style, char* Text) {
    return Guarded(
        [&]() -> int32_t {
            // Only exactly 1 means editing; 0, 2 or -1 all ignore the incoming values.
            const bool editMode = EditMode == 1;
            TTextValues given;
            if (editMode) {
                // The order must follow the members of TTextValues. TrueType is written back on OK
                // but its incoming value is not read.
                given = {ValueAt(Height),
                         ValueAt(Rotation),
                         ValueAt(XScale),
                         Quality,
                         Bold,
                         Fill,
                         ValueAt(Italic),
                         ValueAt(Mirror),
                         ValueAt(Justify),
                         0,
                         Style ? std::string(win::BufferText(Style, win::kTextBufferSize)) : std::string(),
                         Text ? std::string(win::BufferText(Text, win::kTextBufferSize)) : std::string()};
            }
            auto dialog = CreateDorvelDialog<TTextDlg>(editMode, std::move(given));
            if (!dialog->RunDialog()) return 0;
            const TTextValues& v = dialog->Values();
            Give(Height, v.Height), Give(Rotation, v.Rotation), Give(XScale, v.XScale),
                Give(TrueType, v.TrueType);
            Give(Italic, v.Italic), Give(Mirror, v.Mirror), Give(Justify, v.Justify);
            // No capacity is passed in, so each non-null buffer must have room for kTextBufferSize
            // characters.
            if (Style) win::CopyToBuffer(Style, win::kTextBufferSize, v.Style);
            if (Text) win::CopyToBuffer(Text, win::kTextBufferSize, v.Text);
            return 1;
        },
        0);
}
