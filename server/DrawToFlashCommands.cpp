// The conversions of drawn objects to flashes, of the whole layer or of the selection: either
// onto an existing D-code or onto a new aperture of a given shape (and, for the selection, size).
#include "binding/DllApi.h"
#include "server/CommandParameters.h"
#include "server/PlotwiseDocumentOperations.h"

#include "host/HostUtilities.h"

namespace {

enum class TConverts { Layer, Selection };

void DrawToFlash(TPlotwiseDocumentOperations& document, const char* parameters, TConverts converts) {
    document.FocusEditorView();
    // A number here, not a flag as in the other tools.
    const int32_t deleteOld = IntegerParameter(parameters, "DeleteOldObjects");
    const int32_t layer = IntegerParameter(parameters, "LayerNumber");
    const std::optional<std::string> useDcodeText = OptionalParameter(parameters, "UseDcode");
    const int32_t useDcode = useDcodeText && host::EqualText(*useDcodeText, "True") ? 1 : 0;
    int32_t dcode = 0, xSize = 0, ySize = 0;
    std::string shape;
    if (useDcode) {
        dcode = IntegerParameter(parameters, "Dcode");
    } else if (useDcodeText) {
        shape = TextParameter(parameters, "ApertureShape");
        if (converts == TConverts::Selection) {
            xSize = IntegerParameter(parameters, "XSize");
            ySize = IntegerParameter(parameters, "YSize");
        }
    }
    TCommandText shapeText(shape);
    TCommandText tolerance(TextParameter(parameters, "Tolerance"));
    TCommandText sizeOverUnder(TextParameter(parameters, "SizeOverUnder"));
    const int32_t window = document.EngineWindowHandle();
    if (converts == TConverts::Layer)
        DllApi::My_ID_TOOLS_DRAW2FLASH(window, deleteOld, useDcode, dcode, layer, shapeText.data(),
                                       tolerance.data(), sizeOverUnder.data());
    else
        DllApi::My_ID_TOOLS_DRAW2FLASH_SEL(window, deleteOld, useDcode, dcode, layer, shapeText.data(),
                                           tolerance.data(), sizeOverUnder.data(), xSize, ySize);
}

} // namespace

void TPlotwiseDocumentOperations::ToolsDraw2Flash(win::IUnknown*, char* parameters) {
    DrawToFlash(*this, parameters, TConverts::Layer);
}

void TPlotwiseDocumentOperations::ToolsDraw2FlashSel(win::IUnknown*, char* parameters) {
    DrawToFlash(*this, parameters, TConverts::Selection);
}
