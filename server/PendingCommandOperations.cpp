// The document operations of the command families still to be built: each is reached through
// the command table and returns at once. A family's own file takes its operations over.
#include "server/PlotwiseDocumentOperations.h"

#define PENDING_Simple(process)
#define PENDING_GerberOut(process)
#define PENDING_FileIo(process)
#define PENDING_Aperture(process)
#define PENDING_LayerData(process)
#define PENDING_DrawEdit(process)
#define PENDING_Tools(process)
#define PENDING_PrefView(process)
#define PENDING_Automation(process)
#define PENDING_ExportPcb(process)
#define PENDING_DrcReload(process)

#define PENDING_OPERATION(process)                                                                           \
    void TPlotwiseDocumentOperations::process(win::IUnknown*, char*) {}
#define PLOTWISE_COMMAND(row, process, family, state) PENDING_##family(process)
#define PLOTWISE_STATE(order, procedure)
#include "server/CommandTable.def"
#undef PLOTWISE_COMMAND
#undef PLOTWISE_STATE
