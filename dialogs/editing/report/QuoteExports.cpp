/*
 * Passes the engine's calls on to the one quote window, which has to be created before a run can
 * show it.
 */
#include "dialogs/editing/report/QuoteExports.h"

#include "dialogs/editing/report/PCBQuoteDlg.h"

using namespace dialogs;

MODULE_EXPORT int32_t QUILLON_PCBQuoteDialog_Create() {
    return CreateQuoteWindow() ? 1 : 0;
}

MODULE_EXPORT int32_t QUILLON_PCBQuoteDialog_Run() {
    TPCBQuoteDlg* window = QuoteWindow();
    return window ? window->Run() : 0;
}

MODULE_EXPORT void QUILLON_PCBQuoteDialog_Destroy() {
    DestroyQuoteWindow();
}
