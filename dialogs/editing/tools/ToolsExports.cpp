/*
 * Runs the editing-tool dialogs for the engine and turns the outcome into 1 or 0. The teardrop,
 * outline and fill dialogs also copy their choices through the caller's pointers, after OK only;
 * the others report just the outcome. Each dialog lives only for the length of its call, so
 * results are copied out before the function returns.
 */
#include "dialogs/editing/tools/ToolsExports.h"

#include "dialogs/core/library/ExportGuard.h"
#include "dialogs/editing/tools/BuildCentroidDlg.h"
#include "dialogs/editing/tools/CreateFabDlg.h"
#include "dialogs/editing/tools/EpoxyBarsDlg.h"
#include "dialogs/editing/tools/HomebaseDlg.h"
#include "dialogs/editing/tools/PartListFile.h"
#include "dialogs/editing/tools/TearDropDlg.h"
#include "dialogs/editing/tools/Vect2OutDlg.h"
#include "dialogs/editing/tools/VectorFillDlg.h"

using namespace dialogs;

namespace {

// A null pointer is skipped, so a caller can leave out a result it does not want. T is deduced
// from both arguments, so the value must have exactly the type pointed to: an int for a double*
// does not compile.
template <class T> void Give(T* pointer, T value) {
    if (pointer) *pointer = value;
}

} // namespace

MODULE_EXPORT int32_t QUILLON_RunTearDropDialog(int32_t* Type, double* Offset, int32_t* DeleteOld,
                                                int32_t* ApplyClearance, double* Trace2Trace,
                                                double* Trace2Pad, double* Pad2Pad) {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TTearDropDlg>();
            // Leaving before the first Give keeps the caller's variables unchanged.
            if (!dialog->RunDialog()) return 0;
            const TTearDropValues& v = dialog->Values();
            Give(Type, v.Type), Give(Offset, v.Offset), Give(DeleteOld, v.DeleteOld);
            Give(ApplyClearance, v.ApplyClearance), Give(Trace2Trace, v.Trace2Trace),
                Give(Trace2Pad, v.Trace2Pad);
            Give(Pad2Pad, v.Pad2Pad);
            return 1;
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunHomebaseDialog() {
    // The dialog is a temporary that lives to the end of the full expression, so it outlasts
    // RunDialog; nothing is read from it afterwards.
    return Guarded([&]() -> int32_t { return ExportResult(CreateDorvelDialog<THomebaseDlg>()->RunDialog()); },
                   0);
}

MODULE_EXPORT int32_t QUILLON_RunEpoxyBarsDialog() {
    return Guarded(
        [&]() -> int32_t { return ExportResult(CreateDorvelDialog<TEpoxyBarsDlg>()->RunDialog()); }, 0);
}

MODULE_EXPORT int32_t QUILLON_RunCreateFabDialog() {
    return Guarded(
        [&]() -> int32_t { return ExportResult(CreateDorvelDialog<TCreateFabDlg>()->RunDialog()); }, 0);
}

MODULE_EXPORT int32_t QUILLON_RunBuildCentroidDialog() {
    return Guarded(
        [&]() -> int32_t {
            return ExportResult(CreateDorvelDialog<TBuildCentroidDlg>(PartListFilePath())->RunDialog());
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunVect2OutDialog(int32_t* Layer, int32_t* DCode, int32_t* Mode,
                                                int32_t* DeleteOld) {
    auto dialog = CreateDorvelDialog<TVect2OutDlg>();
    if (!dialog->RunDialog()) return 0;
    Give(Layer, dialog->Layer()), Give(DCode, dialog->DCode()), Give(Mode, dialog->Mode());
    // The outline tool has a single option in the table of kinds, so index 0 is its delete flag.
    Give(DeleteOld, dialog->Options()[0]);
    return 1;
}

MODULE_EXPORT int32_t QUILLON_RunVectorFillDialog(int32_t* Layer, int32_t* DCode, int32_t* DeleteOld,
                                                  int32_t* SingleOffset, int32_t* SingleTool,
                                                  int32_t* SnakePattern) {
    auto dialog = CreateDorvelDialog<TVectorFillDlg>();
    if (!dialog->RunDialog()) return 0;
    Give(Layer, dialog->Layer()), Give(DCode, dialog->DCode());
    // The order is that of the option table: delete, single offset, single tool, snake. Moving an
    // entry there changes what these indexes mean. The vector is filled only when the controls are
    // read back, so it must not be indexed before OK.
    const std::vector<int32_t>& options = dialog->Options();
    Give(DeleteOld, options[0]), Give(SingleOffset, options[1]), Give(SingleTool, options[2]);
    Give(SnakePattern, options[3]);
    return 1;
}
