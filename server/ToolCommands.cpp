// The tool commands that hand their parameters to one engine entry point each. Many numeric
// settings travel to the engine as text; the engine reads them itself.
#include "binding/DllApi.h"
#include "server/CommandParameters.h"
#include "server/PlotwiseDocumentOperations.h"

#include "platform/win/AsciiCase.h"

namespace {

// The fabrication drawing's sheets, by the names its dialog offers.
constexpr std::initializer_list<TChoice> kSheetSizes = {
    {"A (10.5 X 8) inch", 0}, {"B (16 X 10) inch", 1}, {"C (21 X 16) inch", 2},
    {"D (33 X 21) inch", 3},  {"E (43 X 33) inch", 4},
};

using TMillArcEntry = void (*)(int32_t window, int32_t tool, double radius);

// Common body of ToolsMillG32 and ToolsMillG33, which read the same two parameters and differ only
// in the engine entry. The radius goes as a double, not as text.
void MillArc(TPlotwiseDocumentOperations& document, const char* parameters, TMillArcEntry entry) {
    document.FocusEditorView();
    const int32_t tool = IntegerParameter(parameters, "ToolNumber");
    const double radius = RealParameter(parameters, "CircleRadius");
    entry(document.EngineWindowHandle(), tool, radius);
}

} // namespace

// The speed is 100 when the parameters name none. A given value is passed on with no range check
// here.
void TPlotwiseDocumentOperations::ToolsAnimate(win::IUnknown*, char* parameters) {
    FocusEditorView();
    DllApi::My_ID_TOOLS_ANIMATE(EngineWindowHandle(), IntegerParameter(parameters, "AnimateSpeed", 100));
}

void TPlotwiseDocumentOperations::ToolsAssignRefDes(win::IUnknown*, char* parameters) {
    FocusEditorView();
    // The designator is held in a local because the entry takes a writable char* that must stay
    // valid during the call.
    TCommandText designator(TextParameter(parameters, "ReferenceDesignator"));
    DllApi::My_ID_TOOLS_ASSIGN_REFDES(EngineWindowHandle(), designator.data());
}

// Custom aperture names are kept in lower case.
void TPlotwiseDocumentOperations::ToolsDraw2Cust(win::IUnknown*, char* parameters) {
    FocusEditorView();
    // Lowering happens before the text is copied into the command buffer, so "Pad_A" reaches the
    // engine as "pad_a".
    TCommandText name(win::LowerAscii(TextParameter(parameters, "CustomName")));
    DllApi::My_ID_TOOLS_DRAW2CUST(EngineWindowHandle(), name.data());
}

// The tab width is read as a number and handed over directly, so no text buffer is needed.
void TPlotwiseDocumentOperations::ToolsMillTab(win::IUnknown*, char* parameters) {
    FocusEditorView();
    DllApi::My_ID_TOOLS_MILL_TAB(EngineWindowHandle(), RealParameter(parameters, "TabWidth"));
}

// Shares MillArc with ToolsMillG33; a parameter added there reaches both arc commands.
void TPlotwiseDocumentOperations::ToolsMillG32(win::IUnknown*, char* parameters) {
    MillArc(*this, parameters, DllApi::My_ID_TOOLS_MILL_G32);
}

void TPlotwiseDocumentOperations::ToolsMillG33(win::IUnknown*, char* parameters) {
    MillArc(*this, parameters, DllApi::My_ID_TOOLS_MILL_G33);
}

void TPlotwiseDocumentOperations::ToolsCreateFab(win::IUnknown*, char* parameters) {
    FocusEditorView();
    // The text must be one of the names in kSheetSizes: "C (21 X 16) inch" gives 2. An unlisted
    // name and an absent parameter both give 0, the A sheet.
    const int32_t sheetSize = ChoiceParameter(parameters, "SheetSize", kSheetSizes, 0, 0);
    TCommandText company(TextParameter(parameters, "Company"));
    TCommandText contact(TextParameter(parameters, "Contact"));
    TCommandText phone(TextParameter(parameters, "PhoneNo"));
    // The board's width and height stay text, like the three contact fields. All five are char* to
    // the engine, so the compiler would not notice two of them swapped in the call.
    TCommandText width(TextParameter(parameters, "PCBWidth"));
    TCommandText height(TextParameter(parameters, "PCBHeight"));
    DllApi::My_ID_TOOLS_CREATE_FAB(EngineWindowHandle(), sheetSize, company.data(), contact.data(),
                                   phone.data(), width.data(), height.data());
}

// Layer and delete flag go as integers, while the tolerance and both gap factors go as text.
void TPlotwiseDocumentOperations::ToolsEpoxy(win::IUnknown*, char* parameters) {
    FocusEditorView();
    const int32_t layer = IntegerParameter(parameters, "LayerNoForNewObjects");
    const int32_t deleteOld = FlagParameter(parameters, "DeleteOldObjects");
    // These three defaults are the text "0.0", so the engine receives a readable number even when
    // the parameters leave them out.
    TCommandText tolerance(TextParameter(parameters, "Tolerance", "0.0"));
    TCommandText widthGap(TextParameter(parameters, "WidthGapFactor", "0.0"));
    TCommandText heightGap(TextParameter(parameters, "HeightGapFactor", "0.0"));
    DllApi::My_ID_TOOLS_EPOXY(EngineWindowHandle(), layer, deleteOld, tolerance.data(), widthGap.data(),
                              heightGap.data());
}

void TPlotwiseDocumentOperations::ToolsHomebase(win::IUnknown*, char* parameters) {
    FocusEditorView();
    const int32_t layer = IntegerParameter(parameters, "LayerNoForNewObjects");
    // "Inward" gives 0 and any other text gives 1, while an absent direction counts as inward. The
    // last two arguments therefore differ on purpose: the fourth is for unmatched text, the fifth
    // for a missing parameter.
    const int32_t direction = ChoiceParameter(parameters, "Direction", {{"Inward", 0}}, 1, 0);
    const int32_t deleteOld = FlagParameter(parameters, "DeleteOldObjects");
    // Same text defaults as in ToolsEpoxy, but the factors are read under the names
    // WidthEdgeFactor and HeightEdgeFactor.
    TCommandText tolerance(TextParameter(parameters, "Tolerance", "0.0"));
    TCommandText widthEdge(TextParameter(parameters, "WidthEdgeFactor", "0.0"));
    TCommandText heightEdge(TextParameter(parameters, "HeightEdgeFactor", "0.0"));
    DllApi::My_ID_TOOLS_HOMEBASE(EngineWindowHandle(), layer, direction, deleteOld, tolerance.data(),
                                 widthEdge.data(), heightEdge.data());
}

void TPlotwiseDocumentOperations::ToolsFilmWizard(win::IUnknown*, char* parameters) {
    FocusEditorView();
    // Without parameters the engine gets a film size of 10 by 12 and an array of 2 by 2, all as
    // text. Horizontal comes before vertical in both pairs, here and in the call.
    TCommandText horizSize(TextParameter(parameters, "HorizFilmSize", "10"));
    TCommandText vertSize(TextParameter(parameters, "VertFilmSize", "12"));
    TCommandText horizArray(TextParameter(parameters, "HorizArrayNumber", "2"));
    TCommandText vertArray(TextParameter(parameters, "VertArrayNumber", "2"));
    // The layer selections have no default text of their own and are passed on unparsed, mirrored
    // layers before negative ones.
    TCommandText mirrorLayers(TextParameter(parameters, "SelectedMirrorLayers"));
    TCommandText negativeLayers(TextParameter(parameters, "SelectedNegativeLayers"));
    const int32_t deleteOld = FlagParameter(parameters, "DeleteOldObjects");
    DllApi::My_ID_TOOLS_FILM_WIZARD(EngineWindowHandle(), horizSize.data(), vertSize.data(),
                                    horizArray.data(), vertArray.data(), mirrorLayers.data(),
                                    negativeLayers.data(), deleteOld);
}

// The tolerance is read third and passed last.
void TPlotwiseDocumentOperations::ToolsPolyLinePro(win::IUnknown*, char* parameters) {
    FocusEditorView();
    // "Fuzzy" or no setting gives 0; any other method name gives 1.
    const int32_t joinMethod = ChoiceParameter(parameters, "JoinMethod", {{"Fuzzy", 0}}, 1, 0);
    const int32_t fillClosed = FlagParameter(parameters, "FillClosedBoundary");
    const double tolerance = RealParameter(parameters, "Tolerance");
    const int32_t displayErrors = FlagParameter(parameters, "DisplayErrors");
    // The layer is read only when errors are to be displayed. Otherwise 0 is passed, even if the
    // parameters hold an ErrLayerNo.
    const int32_t errorLayer = displayErrors ? IntegerParameter(parameters, "ErrLayerNo") : 0;
    DllApi::My_ID_TOOLS_POLYLINEPRO(EngineWindowHandle(), joinMethod, fillClosed, displayErrors, errorLayer,
                                    tolerance);
}

void TPlotwiseDocumentOperations::ToolsSpread(win::IUnknown*, char* parameters) {
    FocusEditorView();
    const int32_t deleteOld = FlagParameter(parameters, "DeleteOldObjects");
    const int32_t layer = IntegerParameter(parameters, "LayerNo");
    // Read as a real number and passed on with its sign, so this code sets no limit on the amount.
    const double spreadReduce = RealParameter(parameters, "SpreadReduce");
    DllApi::My_ID_TOOL_SPREAD(EngineWindowHandle(), deleteOld, layer, spreadReduce);
}

// Both lengths go as doubles, clearance before minimum segment. They share a type, so the order in
// the call is all that tells them apart.
void TPlotwiseDocumentOperations::ToolsTrimsilk(win::IUnknown*, char* parameters) {
    FocusEditorView();
    const double clearance = RealParameter(parameters, "Clearance");
    const double minSegment = RealParameter(parameters, "MinSegmentLength");
    const int32_t copy2NewLayer = FlagParameter(parameters, "Copy2NewLayer");
    DllApi::My_ID_TOOLS_TRIMSILK(EngineWindowHandle(), clearance, minSegment, copy2NewLayer);
}
