// Step-and-repeat panelization: without a panel width the engine asks the user itself;
// with one the panel is laid out from the parameters, and what they leave out comes from the
// settings the step-and-repeat dialog last stored. The settings file is only read here.
#include "binding/DllApi.h"
#include "server/CommandParameters.h"
#include "server/PlotwiseDocumentOperations.h"

#include "camdata/SettingsFile.h"

namespace {

constexpr const char* kPanelizeSection = "Panelize";
constexpr double kDefaultBorder = 0.1;

// A given real that does not convert is 0.0, not the stored value.
double RealOrSetting(const char* parameters, const char* name, const char* key, double stored) {
    if (OptionalParameter(parameters, name)) return RealParameter(parameters, name);
    return dialogs::SettingsFile().ReadFloat(kPanelizeSection, key, stored);
}

int32_t FlagOrSetting(const char* parameters, const char* name, const char* key) {
    if (OptionalParameter(parameters, name)) return FlagParameter(parameters, name);
    return dialogs::SettingsFile().ReadInteger(kPanelizeSection, key, 0);
}

} // namespace

void TPlotwiseDocumentOperations::ToolsPanelize(win::IUnknown*, char* parameters) {
    FocusEditorView();
    if (!OptionalParameter(parameters, "PanelWidth")) {
        DllApi::My_ID_TOOLS_PANELIZE(EngineWindowHandle());
        return;
    }
    const double width = RealParameter(parameters, "PanelWidth");
    const double height = RealOrSetting(parameters, "PanelHeight", "SheetY", 24.0);
    const double horizGap = RealOrSetting(parameters, "HorizGap", "GapX", 0.3);
    const double vertGap = RealOrSetting(parameters, "VertGap", "GapY", 0.3);
    const double borderWidth = RealParameter(parameters, "BorderWidth", kDefaultBorder);
    const double borderHeight = RealParameter(parameters, "BorderHeight", kDefaultBorder);
    const int32_t venting = FlagOrSetting(parameters, "Venting", "Vent");
    const int32_t stepRepeat = FlagOrSetting(parameters, "StepRepeat", "Step");
    const int32_t odbStep = FlagOrSetting(parameters, "ODBStep", "Odb");
    DllApi::My_ID_TOOLS_PANELIZE_ALL(EngineWindowHandle(), width, height, horizGap, vertGap, borderWidth,
                                     borderHeight, venting, stepRepeat, odbStep);
}
