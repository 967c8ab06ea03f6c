// The commands that define or pick an aperture before, or instead of, an engine command: the
// aperture definition itself, which re-points every primitive drawn with it, and the tools
// that make sure the aperture they draw or fill with exists. The apertures live in the engine;
// none of these marks the document modified.
#include "binding/CAMApi.h"
#include "binding/DllApi.h"
#include "camdata/ApertureShapes.h"
#include "camdata/MillList.h"
#include "camdata/PrimitiveWalk.h"
#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"
#include "camdata/Units.h"
#include "host/HostMessageForm.h"
#include "host/HostUtilities.h"
#include "platform/camvyro/EngineConstants.h"
#include "platform/win/Buffer.h"
#include "sdk/ParameterList.h"
#include "server/CommandParameters.h"
#include "server/PlotwiseDocumentOperations.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plotwise {

// The parameter names the commands of this file read.
namespace parameter {
constexpr const char* CreateDcode = "CreateDcode";
constexpr const char* CustomString = "CustomString";
constexpr const char* Image = "Image";
constexpr const char* Plunge = "Plunge";
constexpr const char* Retract = "Retract";
constexpr const char* Shape = "Shape";
constexpr const char* ToolNo = "ToolNo";
constexpr const char* ToolSize = "ToolSize";
constexpr const char* TraceOutlineMode = "TraceOutlineMode";
constexpr const char* UseSingleInternalOffset = "UseSingleInternalOffset";
constexpr const char* UseSingleTool = "UseSingleTool";
constexpr const char* UseSnakePattern = "UseSnakePattern";
constexpr const char* VentingLayers = "VentingLayers";
constexpr const char* WhatDcode = "WhatDcode";
constexpr const char* XDistance = "XDistance";
constexpr const char* YDistance = "YDistance";
} // namespace parameter

namespace {

using namespace dialogs;

constexpr int32_t kWrite = 0;
constexpr int32_t kRead = 1;
using camvyro::kBlockCount;
using camvyro::kFirstDCode;
using camvyro::kFirstToolAperture;
constexpr size_t kDefinitionSize = 32768;
// The engine's primitive record: only its first field, the D-code, is read here.
constexpr size_t kBeamRecordFields = 64;
constexpr double kMillimetreFactor = kEngineUnitsPerMillimetre;
constexpr double kMilFactor = kEngineUnitsPerMil;
constexpr double kInchFactor = kEngineUnitsPerInch;

constexpr const char* kPrefSection = "PrefGeneral";
constexpr const char* kMilsKey = "Apt";
constexpr const char* kUndefinedShape = "Undefined";
constexpr const char* kParameterBreaks = "|\r\n";

struct TFillSettings {
    const char* Section;
    const char* DefaultSize;
};
constexpr TFillSettings kPourSettings = {"Pour", "0.020:0.020"};
constexpr TFillSettings kVentingSettings = {"Venting", "0.1250:0.1250"};

int32_t UnitsCode(int32_t document) {
    int32_t units = 0, aperture = 0;
    CAMApi::CAMAPI_QueryDocumentData_IntFields(kRead, document, &units, &aperture);
    return units;
}

int32_t DCodeOf(int32_t primitive) {
    std::array<int32_t, kBeamRecordFields> record{};
    CAMApi::CAMAPI_QueryDocumentData_GetBeamData(primitive, record.data());
    return record[0];
}

// One aperture's new shape and whole sizes, given to every primitive drawn with it.
struct TRepointing {
    int32_t Document;
    int32_t Index;
    TCommandText ShapeName;
    int32_t X, Y;

    void Visit(int32_t primitive) {
        if (DCodeOf(primitive) - kFirstDCode == Index)
            CAMApi::CAMAPI_ExecDocumentMethod_AssignApers(Document, primitive, ShapeName.data(), X, Y);
    }
    void MainList() {
        if (CAMApi::CAMAPI_QueryDocumentData_GetFirstBeamEx(Document, camvyro::kListAll, 0) <= 0) return;
        while (const int32_t primitive =
                   CAMApi::CAMAPI_QueryDocumentData_GetNextBeamEx_(Document, camvyro::kListAll))
            Visit(primitive);
    }
    // False when the engine's cursor text does not split: the walk ends there.
    bool Block(int32_t block) {
        return ForEachListPrimitive(Document, camvyro::kListBlock, block, [this](int32_t primitive) {
            Visit(primitive);
            return true;
        });
    }
};

// Engine units per unit of the sizes EditAperture is given: millimetres in a metric document,
// else mils or inches as the preference says.
double SizeFactor(int32_t document) {
    const int32_t mils = SettingsFile().ReadInteger(kPrefSection, kMilsKey, 1);
    if (UnitsCode(document) != 0) return kMillimetreFactor;
    return mils != 0 ? kMilFactor : kInchFactor;
}

// Engine units per unit of the document: what its stored sizes are written in.
double DocumentUnitFactor(int32_t document) {
    return UnitsCode(document) != 0 ? kMillimetreFactor : kInchFactor;
}

// Shapes of one size take X for both; donuts and thermals keep the larger size in X.
void NormaliseSizes(int32_t shape, double& x, double& y) {
    if (shape == kShapeRound || shape == kShapeSquare || shape == kShapeTarget) y = x;
    if ((shape == kShapeDonut || shape == kShapeThermal) && y > x) std::swap(x, y);
}

// A size for EditAperture with as many decimals as its unit needs to name every engine unit:
// one for mils, four for inches, five for millimetres.
std::string SizeParameterText(double value, double factor) {
    const int precision = factor <= kMilFactor ? 1 : factor >= kInchFactor ? 4 : 5;
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, precision);
    return std::string(text, result.ptr);
}

// The aperture definition a fill aperture that is not defined yet gets from the settings. The
// settings hold the size in the document's units; EditAperture takes it in its own.
// Nothing, after an error box, when the shape setting would add parameters of its own.
std::optional<std::string> FillApertureParameters(int32_t document, int32_t dcode,
                                                  const TFillSettings& settings) {
    const TSettingsFile& file = SettingsFile();
    const std::string shape = file.ReadString(settings.Section, "Shape", "Round");
    if (shape.find_first_of(kParameterBreaks) != std::string::npos) {
        host::ShowErrorMessage("The " + std::string(settings.Section) +
                               " Shape setting cannot hold \"|\" or a "
                               "line break: " +
                               shape);
        return std::nullopt;
    }
    double x = 0, y = 0;
    ParseSizePair(file.ReadString(settings.Section, "Size", settings.DefaultSize), x, y);
    const double factor = SizeFactor(document);
    const double toEditUnits = DocumentUnitFactor(document) / factor;
    // Cut to the platform's 255 characters where it is copied into its buffer.
    return "Dcode = " + std::to_string(dcode) + "|Shape = " + shape +
           "|XSize = " + SizeParameterText(x * toEditUnits, factor) +
           "|YSize = " + SizeParameterText(y * toEditUnits, factor);
}

bool ApertureUndefined(int32_t index) {
    std::array<char, win::kTextBufferSize> shape{};
    CAMApi::CAMAPI_QueryDocumentData_ShapeList(kRead, index, shape.data());
    const std::string_view name = win::BufferText(shape.data(), shape.size());
    return name.empty() || host::EqualText(name, kUndefinedShape);
}

struct TFillParameters {
    int32_t Image, Type, Dcode;
    double XDistance, YDistance;
};

TNCToolRecord ZeroedTool() {
    TNCToolRecord tool;
    tool.Plate = 0;
    tool.Comments.fill('\0');
    return tool;
}

// "Dcode=<index>" in a buffer of the platform's size, for the document's own operation.
std::array<char, win::kTextBufferSize> ApertureIndexParameters(int32_t index) {
    std::array<char, win::kTextBufferSize> parameters{};
    win::CopyToBuffer(parameters.data(), parameters.size(), "Dcode=" + std::to_string(index));
    return parameters;
}

} // namespace

void TPlotwiseDocumentOperations::EditAperture(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    const int32_t dcode = IntegerParameter(parameters, parameter::Dcode, 10);
    const std::optional<std::string> shapeName = OptionalParameter(parameters, parameter::Shape);
    const int32_t shape = shapeName ? ApertureShapeIndex(*shapeName) : kShapeRound;
    double x = RealParameter(parameters, parameter::XSize, 10.0);
    double y = RealParameter(parameters, parameter::YSize, 10.0);
    std::array<char, win::kTextBufferSize> customText{};
    if (shape == kShapeCustom)
        host::GetState_ParameterAsPChar(parameters, parameter::CustomString, customText.data(),
                                        customText.size());
    if (x == 0 || y == 0 || shape == kShapeTriangle || shape == kShapeRectangleChamfered) return;

    const int32_t index = dcode - kFirstDCode;
    std::vector<char> definition(kDefinitionSize, '\0');
    if (shape == kShapeCustom && CAMApi::CAMAPI_ExecDocumentMethod_GetBlockListMatch(
                                     document, customText.data(), definition.data()) == 0) {
        const std::string_view custom = win::BufferText(customText.data(), customText.size());
        if (custom.find('*') == std::string_view::npos) return;
        win::CopyToBuffer(definition.data(), definition.size(), custom);
    }
    const double factor = SizeFactor(document);
    x *= factor;
    y *= factor;
    NormaliseSizes(shape, x, y);

    TRepointing repointing{document, index, TCommandText(ApertureShapeName(shape)), RoundToInt32(x),
                           RoundToInt32(y)};
    CAMApi::CAMAPI_QueryDocumentData_ShapeList(kWrite, index, repointing.ShapeName.data());
    CAMApi::CAMAPI_QueryDocumentData_XYList(kWrite, index, &x, &y);
    CAMApi::CAMAPI_QueryDocumentData_CustomApt(kWrite, document, index, definition.data());
    if (shape == kShapeCustom) {
        double width = 0, height = 0;
        CAMApi::CAMAPI_QueryDocumentData_GetCustomRect(document, definition.data(), index, &width, &height);
    }
    repointing.MainList();
    for (int32_t block = 0; block < kBlockCount; ++block)
        if (!repointing.Block(block)) return;
    CAMApi::CAMAPI_QueryDocumentData_GetLayerExtents(document);
    CAMApi::CAMAPI_Redraw();
}

void TPlotwiseDocumentOperations::EditModify(win::IUnknown* context, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    FocusEditorView();
    int32_t dcode = IntegerParameter(parameters, parameter::Dcode);
    const int32_t layer = IntegerParameter(parameters, parameter::LayerNumber);
    if (IntegerParameter(parameters, parameter::CreateDcode) == 1) {
        const int32_t shape = ApertureShapeIndex(TextParameter(parameters, parameter::Shape));
        dcode = MakeDCode(document, 1, 0, shape, RealParameter(parameters, parameter::XSize),
                          RealParameter(parameters, parameter::YSize), 0) +
                kFirstDCode;
    }
    if (dcode >= kFirstDCode) SetCurrentDcode(context, ApertureIndexParameters(dcode - kFirstDCode).data());
    DllApi::My_ID_EDIT_MODIFY(EngineWindowHandle(), dcode, layer);
}

namespace {

// Reads the parameters both fill tools share and, for a D-code above D10 that has no shape
// yet, defines it from the tool's settings through the document's own aperture operation.
// Nothing when that aperture cannot be defined: the tool would fill with no aperture.
std::optional<TFillParameters> FillParameters(TPlotwiseDocumentOperations& document, win::IUnknown* context,
                                              const char* parameters, const TFillSettings& settings) {
    TFillParameters fill{};
    fill.Image = ChoiceParameter(parameters, parameter::Image, {{"Solid", 0}, {"ShapeDcode", 1}}, -1, -1);
    fill.Type = ChoiceParameter(parameters, parameter::Type, {{"Polygon", 0}, {"Vector", 1}}, -1, -1);
    fill.Dcode = IntegerParameter(parameters, parameter::Dcode);
    if (fill.Dcode > kFirstDCode && ApertureUndefined(fill.Dcode - kFirstDCode)) {
        const std::optional<std::string> text =
            FillApertureParameters(document.EngineDocumentHandle(), fill.Dcode, settings);
        if (!text) return std::nullopt;
        std::array<char, win::kTextBufferSize> definition{};
        win::CopyToBuffer(definition.data(), definition.size(), *text);
        document.EditAperture(context, definition.data());
    }
    fill.XDistance = RealParameter(parameters, parameter::XDistance);
    fill.YDistance = RealParameter(parameters, parameter::YDistance);
    return fill;
}

} // namespace

void TPlotwiseDocumentOperations::ToolsCopperPour(win::IUnknown* context, char* parameters) {
    FocusEditorView();
    const std::optional<TFillParameters> fill = FillParameters(*this, context, parameters, kPourSettings);
    if (!fill) return;
    DllApi::My_ID_TOOLS_COPPERPOUR(EngineWindowHandle(), fill->Image, fill->Type, fill->Dcode,
                                   fill->XDistance, fill->YDistance,
                                   RealParameter(parameters, parameter::Clearance));
}

void TPlotwiseDocumentOperations::ToolsVenting(win::IUnknown* context, char* parameters) {
    FocusEditorView();
    const std::optional<TFillParameters> fill = FillParameters(*this, context, parameters, kVentingSettings);
    if (!fill) return;
    TCommandText layers(TextParameter(parameters, parameter::VentingLayers));
    DllApi::My_ID_TOOLS_VENTING(EngineWindowHandle(), fill->Image, fill->Type, fill->Dcode, fill->XDistance,
                                fill->YDistance, layers.data());
}

void TPlotwiseDocumentOperations::ToolsMillAuto(win::IUnknown* context, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    FocusEditorView();
    if (FlagParameter(parameters, parameter::Parametrized) == 0) {
        DllApi::My_ID_TOOLS_MILL_AUTO(EngineWindowHandle(), 0, 1, 0.0, 0.5, 0.5);
        return;
    }
    const int32_t toolNo = IntegerParameter(parameters, parameter::ToolNo, 1);
    double plunge = RealParameter(parameters, parameter::Plunge, 0.5);
    double retract = RealParameter(parameters, parameter::Retract, 0.5);

    TNCToolRecord tool = ZeroedTool();
    ExchangeTool(kRead, toolNo, tool);
    const int32_t units = UnitsCode(document);
    const double factor = EngineUnitsPerUnit(units != 0);
    int32_t index = tool.DCode - kFirstDCode;
    if (tool.DCode == 0) {
        tool.Size = 0.05 * factor;
        tool.Comp = tool.Size;
        tool.Feed = tool.Speed = tool.ZAxis = tool.Tab = 0;
        tool.Plate = 1;
        index = MakeDCode(document, 0, kFirstToolAperture, kShapeRound, 0.05, 0.05, 1);
        tool.DCode = index + kFirstDCode;
        tool.Comments.fill('\0');
        ExchangeTool(kWrite, toolNo, tool);
    }
    SetCurrentDcode(context, ApertureIndexParameters(index).data());

    // The tool's size is in 1/10000 inch whatever the document's units: its radius in millionths
    // of an inch is the same figure that the extensions add.
    const double metricDivisor = UnitsPerInch(units > 0);
    const double toolValue = tool.Size * 50;
    plunge = plunge * 1000000 / metricDivisor + tool.Size * 50;
    retract = retract * 1000000 / metricDivisor + tool.Size * 50;
    DllApi::My_ID_TOOLS_MILL_AUTO(EngineWindowHandle(), 1, toolNo, toolValue, plunge, retract);
}

void TPlotwiseDocumentOperations::ToolsPoly2Vect(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    FocusEditorView();
    const int32_t layer = IntegerParameter(parameters, parameter::LayerNo);
    const double toolSize = RealParameter(parameters, parameter::ToolSize);
    const int32_t singleTool = FlagParameter(parameters, parameter::UseSingleTool);
    const int32_t singleOffset = FlagParameter(parameters, parameter::UseSingleInternalOffset);
    const int32_t snake = FlagParameter(parameters, parameter::UseSnakePattern);
    const int32_t deleteOld = FlagParameter(parameters, parameter::DeleteOldObjects);
    const int32_t dcode = MakeDCode(document, 1, 1, kShapeRound, toolSize, toolSize, 0) + kFirstDCode;
    DllApi::My_ID_TOOLS_POLY2VECT(EngineWindowHandle(), layer, dcode, deleteOld, singleOffset, singleTool,
                                  snake);
}

void TPlotwiseDocumentOperations::ToolsVect2Out(win::IUnknown*, char* parameters) {
    const int32_t document = EngineDocumentHandle();
    if (document == 0) return;
    FocusEditorView();
    const int32_t layer = IntegerParameter(parameters, parameter::LayerNoForNewObjects);
    const int32_t whatDcode =
        ChoiceParameter(parameters, parameter::WhatDcode, {{"Default", 0}, {"Polygon", 1}}, 2, 0);
    int32_t dcode = whatDcode == 2 ? IntegerParameter(parameters, parameter::Dcode) : 0;
    const int32_t outlineMode =
        ChoiceParameter(parameters, parameter::TraceOutlineMode, {{"Mode 1", 0}, {"Mode 2", 1}}, 2, 0);
    const int32_t deleteOld = FlagParameter(parameters, parameter::DeleteOldObjects);
    if (whatDcode == 0) {
        const double size = UnitsCode(document) != 0 ? 0.127 : 0.005;
        dcode = MakeDCode(document, 1, 0, kShapeRound, size, size, 0) + kFirstDCode;
    } else if (whatDcode == 1) {
        dcode = MakeDCode(document, 1, 0, kShapePoex, 0, 0, 0) + kFirstDCode;
    }
    DllApi::My_ID_TOOLS_VECT2OUT(EngineWindowHandle(), layer, dcode, deleteOld, outlineMode);
}

} // namespace plotwise
