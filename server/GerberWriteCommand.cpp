// The document operation of GerberWrite: the engine writes the named layers as Gerber files into
// the folder, with the number format and options the parameters give.
#include "binding/DllApi.h"
#include "server/CommandParameters.h"
#include "server/PlotwiseDocumentOperations.h"

void TPlotwiseDocumentOperations::GerberWrite(win::IUnknown*, char* parameters) {
    FocusEditorView();
    TCommandText folder(FolderParameter(parameters, "GerberExportDirectory", DocumentFileName()));
    TCommandText files(PathParameter(parameters, "GerberFiles2Export"));
    const TNumberFormat format = NumberFormatParameters(parameters);
    DllApi::My_ID_GERBER_WRITE(
        EngineWindowHandle(), folder.data(), files.data(), format.IntegerDigits, format.DecimalDigits,
        format.Units, format.CoordinateType, format.ZeroSuppression,
        FlagParameter(parameters, "UseStepRepeatCodes"),
        FlagParameter(parameters, "CompositeLayers2IndividualFiles"), FlagParameter(parameters, "UseArcsG75"),
        ChoiceParameter(parameters, "FireResolution", {{"1/4 Mil", 0}, {"1/8 Mil", 1}}, 2, 0),
        FlagParameter(parameters, "ConvertPolygons2VectorFill"), GerberTypeParameter(parameters));
}
