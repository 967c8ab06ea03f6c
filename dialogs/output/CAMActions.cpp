/*
 * Does the work behind the progress dialog: loading HPGL files, replacing selected primitives by
 * vector fills, and passing Gerber output on to TGerberTasks. The tasks take the document, Kind or
 * Writer from the Sender, and the loops here report through Step and ask Continue() whether to go
 * on. StartCAMActions has to run before the tasks can be reached through the registered object,
 * and FinishCAMActions ends that.
 */
#include "dialogs/output/CAMActions.h"

#include "binding/CAMApi.h"
#include "camdata/ApertureShapes.h"
#include "camdata/PrimitiveWalk.h"
#include "camdata/QuillonUtils.h"
#include "dialogs/core/library/ProgressBarDlg.h"
#include "dialogs/output/gerber/GerberExportTasks.h"
#include "platform/camvyro/EngineConstants.h"
#include "platform/win/Buffer.h"
#include "platform/win/WinTypes.h"

#include <array>
#include <memory>
#include <string>

namespace dialogs {

namespace {

// The task that loads HPGL files into every slot of the engine's list.
constexpr uint8_t kAllHpglSlotsTask = 0;
constexpr int32_t kHpglSlots = 500;
using camvyro::kListAll;
using camvyro::kListSelection;
constexpr int32_t kAddAtEnd = 3;
constexpr double kVectorFillTolerance = 0.005;
using camvyro::kCursorTextSize;

// Owned here, while the progress code is given only the raw pointer, so the object must stay alive
// from StartCAMActions to FinishCAMActions.
std::unique_ptr<TCAMActions> instance;

// Hands the primitives the engine added after Last to the end of the document list, newest
// first, walking back from the last one with the cursor text "primitive|1"; false when a cursor
// text made no sense.
bool AddNewPrimitives(int32_t Document, int32_t Last) {
    int32_t primitive = CAMApi::CAMAPI_QueryDocumentData_GetLastBeamEx(Document, kListAll, 0), more = 0;
    // Last is 0 when the list was empty before the fill; the walk then ends when there is no
    // earlier primitive.
    while (primitive != Last && primitive != 0) {
        CAMApi::CAMAPI_QueryDocumentData_AddBeamTail(Document, primitive, kAddAtEnd, 0);
        std::array<char, kCursorTextSize> cursor{};
        // The buffer is both input and output: primitive 57 goes in as "57|1", and the text that
        // comes back is parsed into the next primitive to handle.
        win::CopyToBuffer(cursor.data(), cursor.size(), std::to_string(primitive) + "|1");
        CAMApi::CAMAPI_QueryDocumentData_GetPrevBeamEx(Document, kListAll, 0, cursor.data());
        if (!ParseIdPair(win::BufferText(cursor.data(), cursor.size()), primitive, more)) return false;
    }
    return true;
}

// Replaces one selected primitive by its vector fill; false when the task must end.
bool ConvertPrimitive(int32_t Document, int32_t Primitive, uint8_t Kind) {
    // Deleted before the count and the last primitive are taken, so that both describe the list
    // without it and any growth after that comes from the fill.
    DeleteBeamWithUndo(Primitive);
    const int32_t before = CAMApi::CAMAPI_QueryDocumentData_GetBeamCount(Document, kListAll, 0);
    const int32_t last =
        before > 0 ? CAMApi::CAMAPI_QueryDocumentData_GetLastBeamEx(Document, kListAll, 0) : 0;
    CAMApi::CAMAPI_QueryDocumentData_VectorBeamEntity(Document, Primitive, Kind, kVectorFillTolerance, 0, 0,
                                                      0, 0, 0);
    // No growth means the fill added nothing. That is no reason to stop, so the task goes on with
    // the next primitive.
    if (CAMApi::CAMAPI_QueryDocumentData_GetBeamCount(Document, kListAll, 0) <= before) return true;
    return AddNewPrimitives(Document, last);
}

} // namespace

void TCAMActions::LoadHpglFiles(TProgressBarDlg& Sender, int32_t& Result) {
    const int32_t document = Sender.GetDocument();
    int32_t count = 0;
    if (CAMApi::CAMAPI_QueryDocument_GetNumOpenedFiles(document, Sender.Kind, &count) == 0) return;
    // For the all-slots task the loop runs 500 times even if only 3 files are listed: turns 0 to 2
    // load, the rest only move the bar. After a stop the remaining turns likewise load nothing but
    // still step, so the bar runs to its end.
    const int32_t steps = Sender.Kind == kAllHpglSlotsTask ? kHpglSlots : count;
    for (int32_t i = 0; i < steps; ++i) {
        if (i < count && Sender.Continue()) {
            std::array<char, win::MAX_PATH> name{};
            CAMApi::CAMAPI_QueryDocument_GetNextOpenedFile(document, Sender.Kind, i, name.data());
            if (CAMApi::CAMAPI_QueryDocument_HpglRead(document, name.data()) != 0) ++Result;
        }
        Sender.Step(i + 1, Sender.Total);
    }
}

void TCAMActions::ConvertToVectorFill(TProgressBarDlg& Sender, int32_t& Result) {
    Result = 0;
    const int32_t document = Sender.GetDocument();
    TPrimitiveWalk walk(document, kListSelection);
    // Continue() is asked between primitives, so a stop never leaves one deleted with its fill
    // still to be made. The loop also ends when the walk returns 0 or a conversion reports false.
    for (int32_t done = 0; Sender.Continue();) {
        const int32_t primitive = walk.Next();
        if (primitive == 0 || !ConvertPrimitive(document, primitive, Sender.Kind)) return;
        Sender.Step(++done, Sender.Total);
    }
}

void TCAMActions::WriteGerberComposites(TProgressBarDlg& Sender, int32_t& Result) {
    Result = 0;
    // Without a Writer there is nothing to export, and the task ends with Result 0.
    if (Sender.Writer) TGerberTasks::WriteGerberComposites(*Sender.Writer, Sender);
}

void TCAMActions::WriteGerberFile(TProgressBarDlg& Sender, int32_t& Result) {
    Result = 0;
    if (Sender.Writer) TGerberTasks::WriteGerberFile(*Sender.Writer, Sender);
}

void StartCAMActions() {
    instance = std::make_unique<TCAMActions>();
    SetProgressTasks(instance.get());
}

void FinishCAMActions() {
    // Unregistered before the object is destroyed, so the progress code is not left with a
    // dangling pointer.
    SetProgressTasks(nullptr);
    instance.reset();
}

} // namespace dialogs
