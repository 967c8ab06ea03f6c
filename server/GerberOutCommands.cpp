// The document operation of GerberWrite: the engine writes the named layers as Gerber files into
// the folder, with the number format and options the parameters give.
#include "binding/DllApi.h"
#include "server/CommandParameters.h"
#include "server/PlotwiseDocumentOperations.h"

#include "host/HostMessageForm.h"

#include <optional>
#include <string>

namespace plotwise {

// The parameter names the commands of this file read.
namespace parameter {
constexpr const char* CompositeLayers2IndividualFiles = "CompositeLayers2IndividualFiles";
constexpr const char* ConvertPolygons2VectorFill = "ConvertPolygons2VectorFill";
constexpr const char* FireResolution = "FireResolution";
constexpr const char* GerberExportDirectory = "GerberExportDirectory";
constexpr const char* GerberFiles2Export = "GerberFiles2Export";
constexpr const char* UseArcsG75 = "UseArcsG75";
} // namespace parameter

namespace {

constexpr const char* kDigitParameters[] = {"IntegerPartDigits", "DecimalPartDigits"};
constexpr int32_t kFewestDigits = 1, kMostDigits = 6;

// Gerber readers take 1 to 6 integer and 1 to 6 decimal digits: any other count, or one that is
// not a whole number, gives a file whose coordinates read back wrong. Answers why the count of
// the parameter is refused; nothing when it is sound.
std::optional<std::string> DigitCountRefusal(const char* parameters, const char* name) {
    const std::optional<std::string> text = OptionalParameter(parameters, name);
    const std::optional<int32_t> count = WholeIntegerParameter(parameters, name);
    if (count && *count >= kFewestDigits && *count <= kMostDigits) return std::nullopt;
    const std::string given = text ? "\"" + *text + "\"" : "missing";
    return "No Gerber file was written: " + std::string(name) + " must be a whole number from " +
           std::to_string(kFewestDigits) + " to " + std::to_string(kMostDigits) + " (given: " + given + ").";
}

} // namespace

void TPlotwiseDocumentOperations::GerberWrite(win::IUnknown*, char* parameters) {
    FocusEditorView();
    for (const char* name : kDigitParameters)
        if (const std::optional<std::string> refusal = DigitCountRefusal(parameters, name)) {
            host::ShowErrorMessage(*refusal);
            return;
        }
    TCommandText folder(FolderParameter(parameters, parameter::GerberExportDirectory, DocumentFileName()));
    TCommandText files(PathParameter(parameters, parameter::GerberFiles2Export));
    const TNumberFormat format = NumberFormatParameters(parameters);
    DllApi::My_ID_GERBER_WRITE(
        EngineWindowHandle(), folder.data(), files.data(), format.IntegerDigits, format.DecimalDigits,
        format.Units, format.CoordinateType, format.ZeroSuppression,
        FlagParameter(parameters, parameter::UseStepRepeatCodes),
        FlagParameter(parameters, parameter::CompositeLayers2IndividualFiles),
        FlagParameter(parameters, parameter::UseArcsG75),
        ChoiceParameter(parameters, parameter::FireResolution, {{"1/4 Mil", 0}, {"1/8 Mil", 1}}, 2, 0),
        FlagParameter(parameters, parameter::ConvertPolygons2VectorFill), GerberTypeParameter(parameters));
}

} // namespace plotwise
