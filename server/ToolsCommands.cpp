// The Tools family of the command table: the tool commands that hand their parameters to one
// engine entry point each (many numeric settings travel to the engine as text; the engine reads
// them itself), the conversions of drawn objects to flashes, step-and-repeat panelization and
// teardrops.
#include "binding/DllApi.h"
#include "camdata/SettingsFile.h"
#include "host/HostUtilities.h"
#include "platform/win/AsciiCase.h"
#include "server/CommandParameters.h"
#include "server/PlotwiseDocumentOperations.h"

namespace plotwise {

// The parameter names the commands of this file read.
namespace parameter {
// The text on the right is what the lookups search for, so editing a string changes which
// parameter a command answers to. Names used below but not listed here, such as ToolNumber,
// LayerNo and DeleteOldObjects, are declared by the included headers.
constexpr const char* HorizGap = "HorizGap";
constexpr const char* ODBStep = "ODBStep";
constexpr const char* PanelHeight = "PanelHeight";
constexpr const char* StepRepeat = "StepRepeat";
constexpr const char* Venting = "Venting";
constexpr const char* VertGap = "VertGap";
constexpr const char* AnimateSpeed = "AnimateSpeed";
constexpr const char* ApertureShape = "ApertureShape";
constexpr const char* ApplyClearanceRules = "ApplyClearanceRules";
constexpr const char* BorderHeight = "BorderHeight";
constexpr const char* BorderWidth = "BorderWidth";
constexpr const char* Company = "Company";
constexpr const char* Contact = "Contact";
constexpr const char* Copy2NewLayer = "Copy2NewLayer";
constexpr const char* CustomName = "CustomName";
// Separate from the DeleteOldObjects parameter of the other tools, and with its own rule for a
// missing value; see ToolsTearDrop.
constexpr const char* DeleteOldTeardrops = "DeleteOldTeardrops";
constexpr const char* Direction = "Direction";
constexpr const char* DisplayErrors = "DisplayErrors";
// Read only when DisplayErrors is on.
constexpr const char* ErrLayerNo = "ErrLayerNo";
constexpr const char* FillClosedBoundary = "FillClosedBoundary";
constexpr const char* HeightEdgeFactor = "HeightEdgeFactor";
constexpr const char* HeightGapFactor = "HeightGapFactor";
constexpr const char* HorizArrayNumber = "HorizArrayNumber";
constexpr const char* HorizFilmSize = "HorizFilmSize";
constexpr const char* JoinMethod = "JoinMethod";
constexpr const char* LineOffsetFactor = "LineOffsetFactor";
constexpr const char* MinSegmentLength = "MinSegmentLength";
constexpr const char* PCBHeight = "PCBHeight";
constexpr const char* PCBWidth = "PCBWidth";
constexpr const char* Pad2PadClearance = "Pad2PadClearance";
// Its presence alone decides which of the two panelize entries runs.
constexpr const char* PanelWidth = "PanelWidth";
constexpr const char* PhoneNo = "PhoneNo";
constexpr const char* ReferenceDesignator = "ReferenceDesignator";
constexpr const char* SelectedMirrorLayers = "SelectedMirrorLayers";
constexpr const char* SelectedNegativeLayers = "SelectedNegativeLayers";
constexpr const char* SheetSize = "SheetSize";
constexpr const char* SizeOverUnder = "SizeOverUnder";
constexpr const char* SpreadReduce = "SpreadReduce";
constexpr const char* TabWidth = "TabWidth";
constexpr const char* TearDropType = "TearDropType";
// Epoxy, homebase and the flash conversions pass this on as text, while ToolsPolyLinePro converts
// it to a real first.
constexpr const char* Tolerance = "Tolerance";
constexpr const char* Trace2PadClearance = "Trace2PadClearance";
constexpr const char* Trace2TraceClearance = "Trace2TraceClearance";
// Has three outcomes in DrawToFlash: "True", any other text, and not given.
constexpr const char* UseDcode = "UseDcode";
constexpr const char* VertArrayNumber = "VertArrayNumber";
constexpr const char* VertFilmSize = "VertFilmSize";
constexpr const char* WidthEdgeFactor = "WidthEdgeFactor";
constexpr const char* WidthGapFactor = "WidthGapFactor";
} // namespace parameter

namespace {

// The fabrication drawing's sheets, by the names its dialog offers.
constexpr std::initializer_list<TChoice> kSheetSizes = {
    {"A (10.5 X 8) inch", 0}, {"B (16 X 10) inch", 1}, {"C (21 X 16) inch", 2},
    {"D (33 X 21) inch", 3},  {"E (43 X 33) inch", 4},
};

using TMillArcEntry = void (*)(int32_t window, int32_t tool, double radius);

// Common body of ToolsMillG32 and ToolsMillG33, which differ only in the engine entry they pass
// in. Both entries must keep the TMillArcEntry signature. The view is focused before the window
// handle is read, an order the other commands here keep too.
void MillArc(TPlotwiseDocumentOperations& document, const char* parameters, TMillArcEntry entry) {
    document.FocusEditorView();
    const int32_t tool = IntegerParameter(parameters, parameter::ToolNumber);
    const double radius = RealParameter(parameters, parameter::CircleRadius);
    entry(document.EngineWindowHandle(), tool, radius);
}

} // namespace

void TPlotwiseDocumentOperations::ToolsAnimate(win::IUnknown*, char* parameters) {
    FocusEditorView();
    // A missing AnimateSpeed is sent as 100.
    DllApi::My_ID_TOOLS_ANIMATE(EngineWindowHandle(),
                                IntegerParameter(parameters, parameter::AnimateSpeed, 100));
}

void TPlotwiseDocumentOperations::ToolsAssignRefDes(win::IUnknown*, char* parameters) {
    FocusEditorView();
    // The engine entry takes a pointer to the characters, so the text sits in a local that
    // outlives the call.
    TCommandText designator(TextParameter(parameters, parameter::ReferenceDesignator));
    DllApi::My_ID_TOOLS_ASSIGN_REFDES(EngineWindowHandle(), designator.data());
}

// Custom aperture names are kept in lower case.
void TPlotwiseDocumentOperations::ToolsDraw2Cust(win::IUnknown*, char* parameters) {
    FocusEditorView();
    // Lowering happens before the buffer is filled, so "PAD1" and "Pad1" both reach the engine as
    // "pad1".
    TCommandText name(win::LowerAscii(TextParameter(parameters, parameter::CustomName)));
    DllApi::My_ID_TOOLS_DRAW2CUST(EngineWindowHandle(), name.data());
}

void TPlotwiseDocumentOperations::ToolsMillTab(win::IUnknown*, char* parameters) {
    FocusEditorView();
    DllApi::My_ID_TOOLS_MILL_TAB(EngineWindowHandle(), RealParameter(parameters, parameter::TabWidth));
}

void TPlotwiseDocumentOperations::ToolsMillG32(win::IUnknown*, char* parameters) {
    MillArc(*this, parameters, DllApi::My_ID_TOOLS_MILL_G32);
}

void TPlotwiseDocumentOperations::ToolsMillG33(win::IUnknown*, char* parameters) {
    MillArc(*this, parameters, DllApi::My_ID_TOOLS_MILL_G33);
}

void TPlotwiseDocumentOperations::ToolsCreateFab(win::IUnknown*, char* parameters) {
    FocusEditorView();
    // The dialog's text becomes the sheet index: "C (21 X 16) inch" gives 2. The last two
    // arguments of ChoiceParameter are the answers for a text not in the list and for a missing
    // parameter; both are 0 here, the A sheet.
    const int32_t sheetSize = ChoiceParameter(parameters, parameter::SheetSize, kSheetSizes, 0, 0);
    TCommandText company(TextParameter(parameters, parameter::Company));
    TCommandText contact(TextParameter(parameters, parameter::Contact));
    TCommandText phone(TextParameter(parameters, parameter::PhoneNo));
    // The board's width and height go over unconverted, so nothing here checks that they are
    // numbers.
    TCommandText width(TextParameter(parameters, parameter::PCBWidth));
    TCommandText height(TextParameter(parameters, parameter::PCBHeight));
    DllApi::My_ID_TOOLS_CREATE_FAB(EngineWindowHandle(), sheetSize, company.data(), contact.data(),
                                   phone.data(), width.data(), height.data());
}

void TPlotwiseDocumentOperations::ToolsEpoxy(win::IUnknown*, char* parameters) {
    FocusEditorView();
    const int32_t layer = IntegerParameter(parameters, parameter::LayerNoForNewObjects);
    const int32_t deleteOld = FlagParameter(parameters, parameter::DeleteOldObjects);
    // The defaults are text as well, because this entry takes the tolerance and both gap factors
    // as characters; the layer and the delete flag travel as integers.
    TCommandText tolerance(TextParameter(parameters, parameter::Tolerance, "0.0"));
    TCommandText widthGap(TextParameter(parameters, parameter::WidthGapFactor, "0.0"));
    TCommandText heightGap(TextParameter(parameters, parameter::HeightGapFactor, "0.0"));
    DllApi::My_ID_TOOLS_EPOXY(EngineWindowHandle(), layer, deleteOld, tolerance.data(), widthGap.data(),
                              heightGap.data());
}

void TPlotwiseDocumentOperations::ToolsHomebase(win::IUnknown*, char* parameters) {
    FocusEditorView();
    const int32_t layer = IntegerParameter(parameters, parameter::LayerNoForNewObjects);
    // "Inward" and a missing parameter both give 0; any other text gives 1. An unknown word
    // therefore selects the other direction rather than the default.
    const int32_t direction = ChoiceParameter(parameters, parameter::Direction, {{"Inward", 0}}, 1, 0);
    const int32_t deleteOld = FlagParameter(parameters, parameter::DeleteOldObjects);
    TCommandText tolerance(TextParameter(parameters, parameter::Tolerance, "0.0"));
    TCommandText widthEdge(TextParameter(parameters, parameter::WidthEdgeFactor, "0.0"));
    TCommandText heightEdge(TextParameter(parameters, parameter::HeightEdgeFactor, "0.0"));
    DllApi::My_ID_TOOLS_HOMEBASE(EngineWindowHandle(), layer, direction, deleteOld, tolerance.data(),
                                 widthEdge.data(), heightEdge.data());
}

void TPlotwiseDocumentOperations::ToolsFilmWizard(win::IUnknown*, char* parameters) {
    FocusEditorView();
    // With none of the four size and array parameters given, the engine receives "10", "12", "2"
    // and "2".
    TCommandText horizSize(TextParameter(parameters, parameter::HorizFilmSize, "10"));
    TCommandText vertSize(TextParameter(parameters, parameter::VertFilmSize, "12"));
    TCommandText horizArray(TextParameter(parameters, parameter::HorizArrayNumber, "2"));
    TCommandText vertArray(TextParameter(parameters, parameter::VertArrayNumber, "2"));
    // The two layer selections have no default of their own and are handed over as text, without
    // being split or checked here.
    TCommandText mirrorLayers(TextParameter(parameters, parameter::SelectedMirrorLayers));
    TCommandText negativeLayers(TextParameter(parameters, parameter::SelectedNegativeLayers));
    const int32_t deleteOld = FlagParameter(parameters, parameter::DeleteOldObjects);
    DllApi::My_ID_TOOLS_FILM_WIZARD(EngineWindowHandle(), horizSize.data(), vertSize.data(),
                                    horizArray.data(), vertArray.data(), mirrorLayers.data(),
                                    negativeLayers.data(), deleteOld);
}

// The tolerance is read third and passed last.
void TPlotwiseDocumentOperations::ToolsPolyLinePro(win::IUnknown*, char* parameters) {
    FocusEditorView();
    // "Fuzzy" or no parameter gives 0, and any other text gives 1.
    const int32_t joinMethod = ChoiceParameter(parameters, parameter::JoinMethod, {{"Fuzzy", 0}}, 1, 0);
    const int32_t fillClosed = FlagParameter(parameters, parameter::FillClosedBoundary);
    const double tolerance = RealParameter(parameters, parameter::Tolerance);
    const int32_t displayErrors = FlagParameter(parameters, parameter::DisplayErrors);
    // With the error display off, the layer is sent as 0 even if ErrLayerNo was given.
    const int32_t errorLayer = displayErrors ? IntegerParameter(parameters, parameter::ErrLayerNo) : 0;
    DllApi::My_ID_TOOLS_POLYLINEPRO(EngineWindowHandle(), joinMethod, fillClosed, displayErrors, errorLayer,
                                    tolerance);
}

void TPlotwiseDocumentOperations::ToolsSpread(win::IUnknown*, char* parameters) {
    FocusEditorView();
    const int32_t deleteOld = FlagParameter(parameters, parameter::DeleteOldObjects);
    const int32_t layer = IntegerParameter(parameters, parameter::LayerNo);
    // Passed as a real in a single value, so one parameter covers both spreading and reducing.
    const double spreadReduce = RealParameter(parameters, parameter::SpreadReduce);
    DllApi::My_ID_TOOL_SPREAD(EngineWindowHandle(), deleteOld, layer, spreadReduce);
}

void TPlotwiseDocumentOperations::ToolsTrimsilk(win::IUnknown*, char* parameters) {
    FocusEditorView();
    // Both lengths are converted here and passed as reals, unlike the text settings of the epoxy
    // and homebase tools.
    const double clearance = RealParameter(parameters, parameter::Clearance);
    const double minSegment = RealParameter(parameters, parameter::MinSegmentLength);
    const int32_t copy2NewLayer = FlagParameter(parameters, parameter::Copy2NewLayer);
    DllApi::My_ID_TOOLS_TRIMSILK(EngineWindowHandle(), clearance, minSegment, copy2NewLayer);
}

// The conversions of drawn objects to flashes, of the whole layer or of the selection: either
// onto an existing D-code or onto a new aperture of a given shape (and, for the selection, size).
namespace {

// Decides two things in DrawToFlash: which engine entry is called, and whether the aperture size
// is read at all.
enum class TConverts { Layer, Selection };

// Shared body of ToolsDraw2Flash and ToolsDraw2FlashSel. It reads the common settings, then either
// a D-code or a shape depending on UseDcode, and finally calls the entry for the layer or the
// selection. Both entries take the same leading arguments; the selection's adds the two sizes at
// the end.
void DrawToFlash(TPlotwiseDocumentOperations& document, const char* parameters, TConverts converts) {
    document.FocusEditorView();
    // A number here, not a flag as in the other tools.
    const int32_t deleteOld = IntegerParameter(parameters, parameter::DeleteOldObjects);
    const int32_t layer = IntegerParameter(parameters, parameter::LayerNumber);
    // Kept as an optional because a missing UseDcode differs from a negative one. "True" gives 1
    // and reads Dcode; "False" gives 0 and reads ApertureShape; no parameter also gives 0 but
    // reads neither.
    const std::optional<std::string> useDcodeText = OptionalParameter(parameters, parameter::UseDcode);
    const int32_t useDcode = useDcodeText && host::EqualText(*useDcodeText, "True") ? 1 : 0;
    // These zeros are what the engine receives for values the chosen branch does not read. With
    // UseDcode "True", for example, the shape stays empty and both sizes stay 0.
    int32_t dcode = 0, xSize = 0, ySize = 0;
    std::string shape;
    if (useDcode) {
        dcode = IntegerParameter(parameters, parameter::Dcode);
    } else if (useDcodeText) {
        shape = TextParameter(parameters, parameter::ApertureShape);
        // The layer entry has no size arguments, so sizes are looked up only for the selection.
        if (converts == TConverts::Selection) {
            xSize = IntegerParameter(parameters, parameter::XSize);
            ySize = IntegerParameter(parameters, parameter::YSize);
        }
    }
    // Built after the branches because the shape is filled in there; a buffer made earlier would
    // not pick it up.
    TCommandText shapeText(shape);
    TCommandText tolerance(TextParameter(parameters, parameter::Tolerance));
    TCommandText sizeOverUnder(TextParameter(parameters, parameter::SizeOverUnder));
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

// Step-and-repeat panelization: without a panel width the engine asks the user itself;
// with one the panel is laid out from the parameters, and what they leave out comes from the
// settings the step-and-repeat dialog last stored. The settings file is only read here.
namespace {

// The section holding the SheetY, GapX, GapY, Vent, Step and Odb keys read in ToolsPanelize.
constexpr const char* kPanelizeSection = "Panelize";
// Used when a border parameter is missing. Borders are not looked up in the settings file, unlike
// the height and the gaps.
constexpr double kDefaultBorder = 0.1;

// A given real that does not convert is 0.0, not the stored value.
double RealOrSetting(const char* parameters, const char* name, const char* key, double stored) {
    // The first call only tests for presence and the second converts, so a given value wins even
    // when it is zero. For HorizGap, "0.5" gives 0.5; without the parameter the result is the GapX
    // setting, with 0.3 passed along as the default for that read.
    if (OptionalParameter(parameters, name)) return RealParameter(parameters, name);
    return dialogs::SettingsFile().ReadFloat(kPanelizeSection, key, stored);
}

// The same order of precedence for yes/no settings, with 0 as the default of the settings read. A
// flag that is given but off still wins over a stored 1.
int32_t FlagOrSetting(const char* parameters, const char* name, const char* key) {
    if (OptionalParameter(parameters, name)) return FlagParameter(parameters, name);
    return dialogs::SettingsFile().ReadInteger(kPanelizeSection, key, 0);
}

} // namespace

void TPlotwiseDocumentOperations::ToolsPanelize(win::IUnknown*, char* parameters) {
    FocusEditorView();
    // Only presence counts: any given PanelWidth, even one that does not convert, takes the
    // parameter path below. Without it the remaining parameters are ignored, because the function
    // returns before reading them.
    if (!OptionalParameter(parameters, parameter::PanelWidth)) {
        DllApi::My_ID_TOOLS_PANELIZE(EngineWindowHandle());
        return;
    }
    // Needs no stored fallback, since a missing width has already returned above.
    const double width = RealParameter(parameters, parameter::PanelWidth);
    // With only PanelWidth given and no stored settings, the layout gets height 24.0, both gaps
    // 0.3, both borders 0.1 and the three flags 0.
    const double height = RealOrSetting(parameters, parameter::PanelHeight, "SheetY", 24.0);
    const double horizGap = RealOrSetting(parameters, parameter::HorizGap, "GapX", 0.3);
    const double vertGap = RealOrSetting(parameters, parameter::VertGap, "GapY", 0.3);
    // Read directly rather than through RealOrSetting, so a missing border is 0.1 whatever the
    // settings hold.
    const double borderWidth = RealParameter(parameters, parameter::BorderWidth, kDefaultBorder);
    const double borderHeight = RealParameter(parameters, parameter::BorderHeight, kDefaultBorder);
    const int32_t venting = FlagOrSetting(parameters, parameter::Venting, "Vent");
    const int32_t stepRepeat = FlagOrSetting(parameters, parameter::StepRepeat, "Step");
    const int32_t odbStep = FlagOrSetting(parameters, parameter::ODBStep, "Odb");
    DllApi::My_ID_TOOLS_PANELIZE_ALL(EngineWindowHandle(), width, height, horizGap, vertGap, borderWidth,
                                     borderHeight, venting, stepRepeat, odbStep);
}

// Teardrops at pads or at trace junctions; its yes/no settings are "Yes" or anything else, and
// the clearance rules apply unless the parameters turn them off.
namespace {

// Serves as the value of "Pad", as the answer for a missing TearDropType and as the test for
// skipping the line offset, so the three stay in step.
constexpr int32_t kPadTeardrops = 0;
// Sent for each clearance the parameters leave out, and for all three when the rules are not asked
// for by name.
constexpr double kDefaultClearance = 5.0;

} // namespace

void TPlotwiseDocumentOperations::ToolsTearDrop(win::IUnknown*, char* parameters) {
    FocusEditorView();
    // "Pad" or no parameter gives 0; any other text gives 1, the trace junctions.
    const int32_t kind =
        ChoiceParameter(parameters, parameter::TearDropType, {{"Pad", kPadTeardrops}}, 1, kPadTeardrops);
    // The offset matters only at trace junctions; for pads the engine gets 0.0 and a given
    // LineOffsetFactor is ignored.
    const double lineOffset =
        kind == kPadTeardrops ? 0.0 : RealParameter(parameters, parameter::LineOffsetFactor);
    // The same parameter is read twice with different answers for a missing value. Missing gives 1
    // here but 0 in the test below, so the rules apply with 5.0 throughout. "Yes" gives 1 in both,
    // so the given clearances are read. "No" gives 0 in both, and the engine still receives three
    // clearances of 5.0.
    const int32_t applyRules =
        ChoiceParameter(parameters, parameter::ApplyClearanceRules, {{"Yes", 1}}, 0, 1);
    double trace2Trace = kDefaultClearance, trace2Pad = kDefaultClearance, pad2Pad = kDefaultClearance;
    // Absent rules apply with the default clearances; only rules asked for by name are read.
    if (ChoiceParameter(parameters, parameter::ApplyClearanceRules, {{"Yes", 1}}, 0, 0) == 1) {
        trace2Trace = RealParameter(parameters, parameter::Trace2TraceClearance, kDefaultClearance);
        trace2Pad = RealParameter(parameters, parameter::Trace2PadClearance, kDefaultClearance);
        pad2Pad = RealParameter(parameters, parameter::Pad2PadClearance, kDefaultClearance);
    }
    // Old teardrops are deleted unless the parameters say otherwise: missing and "Yes" give 1, any
    // other text gives 0.
    const int32_t deleteOld = ChoiceParameter(parameters, parameter::DeleteOldTeardrops, {{"Yes", 1}}, 0, 1);
    DllApi::My_ID_TOOLS_TEARDROP(EngineWindowHandle(), kind, lineOffset, applyRules, trace2Trace, trace2Pad,
                                 pad2Pad, deleteOld);
}

} // namespace plotwise
