/*
 * Builds the docked panel and keeps it in step with the engine's current document. The constructor
 * makes the controls, arranges them, then creates the units that run the lists, pickers and
 * reports, all working on this panel's public state. The tab methods ask the engine for its
 * current document first and do nothing when the handle is 0. Resizes and splitter moves both lead
 * to LayoutPanel, which works from SplitRatio, so a proportion rather than a pixel height survives
 * a change of size. The background gradient is painted from WndProc.
 */
#include "panel/PLOTWISEPanel.h"
#include "panel/EngineText.h"

#include "binding/CAMApi.h"
#include "host/PanelGradient.h"
#include "host/VerticalGradient.h"
#include "panel/DrcList.h"
#include "panel/InfoList.h"
#include "panel/InfoReports.h"
#include "panel/LayerList.h"
#include "panel/LayerListActions.h"
#include "panel/NetsList.h"
#include "panel/PanelLayout.h"
#include "panel/PanelPickers.h"
#include "panel/StepsList.h"
#include "platform/win/Messages.h"
#include "server/PlotwiseDocumentOperations.h"

namespace plotwise {

namespace {

constexpr const char* kPanelCaption = "Plotwise";
constexpr int32_t kSpacerLeftWidth = 10;
constexpr int32_t kSpacerRightWidth = 8;
constexpr int32_t kSplitterHeight = 4;
// Guards the layout against re-entering the splitter handler; one for the whole library.
bool InSplitterMove = false;

// Makes components that take no bounds at creation: menus, image lists, the theme engine and the
// tab sheets. The returned pointer is only a reference and must not be deleted.
template <class T> T* OwnedComponent(ui::TComponent* owner, const char* name) {
    T* component = new T(owner); // held by its owner
    component->SetName(name);
    return component;
}

} // namespace

// The order matters: the units get a reference to this panel and may set up its controls at once,
// as TPanelPickers does, so CreateControls has to run first. Layers_ in turn must exist before
// RebuildLayerTree, which goes straight through it.
TPLOTWISEPanel::TPLOTWISEPanel(ui::TComponent* owner) : TServerViewForm(owner) {
    SetName("PLOTWISEPanel");
    SetBorderStyle(ui::bsNone);
    SetCaption(kPanelCaption);
    CreateControls();
    ArrangeHolders();
    Layers_ = std::make_unique<TLayerList>(*this);
    LayerActions_ = std::make_unique<TLayerListActions>(*this);
    Info_ = std::make_unique<TInfoList>(*this);
    Drc_ = std::make_unique<TDrcList>(*this);
    Nets_ = std::make_unique<TNetsList>(*this);
    Steps_ = std::make_unique<TStepsList>(*this);
    Pickers_ = std::make_unique<TPanelPickers>(*this);
    Reports_ = std::make_unique<TInfoReports>(*this);

    ClickedLayerNo = 0;
    LayerTreeUpdates = true;
    RebuildLayerTree();
    // Double buffering draws these two areas off screen first, which keeps them from flickering
    // while the splitter is dragged.
    Panel_Layers->SetDoubleBuffered(true);
    Panel_Analisys->SetDoubleBuffered(true);
    // The refresh also fills CachedEngineDocument, which the query below uses. Without a document
    // LayerSortMode keeps its initial 0.
    if (RefreshEngineDocument() != 0)
        LayerSortMode = CAMApi::CAMAPI_QueryDocumentData_LayersSorting(CachedEngineDocument);
}

// Defined here and not in the header because the unique_ptr members point to types that are only
// forward-declared there; deleting them needs the full definitions.
TPLOTWISEPanel::~TPLOTWISEPanel() = default;

// The bounds are design sizes for a panel 280 wide and 400 high: across, 10 + 262 + 8 = 280; down,
// 6 + 170 + 4 + 6 + 208 + 6 = 400. ArrangeHolders and LayoutPanel replace them with real ones.
void TPLOTWISEPanel::CreateControls() {
    using namespace ui::packs;
    Panel_Top = add<host::TXPTransparentPanel>("Panel_Top", {0, 0, 280, 6});
    Panel_TopHolder = add<host::TXPTransparentPanel>("Panel_TopHolder", {0, 6, 280, 170});
    Splitter = add<host::TXPSplitter>("Splitter", {0, 176, 280, 4});
    Panel_Mid = add<host::TXPTransparentPanel>("Panel_Mid", {0, 180, 280, 6});
    Panel_Bottom = add<host::TXPTransparentPanel>("Panel_Bottom", {0, 394, 280, 6});
    Panel_BottomHolder = add<host::TXPTransparentPanel>("Panel_BottomHolder", {0, 186, 280, 208});
    for (host::TXPTransparentPanel* thin : {Panel_Top, Panel_Mid, Panel_Bottom}) thin->SetBorderWidth(5);
    Panel_TopSpacerLeft =
        Panel_TopHolder->add<host::TXPTransparentPanel>("Panel_TopSpacerLeft", {0, 0, kSpacerLeftWidth, 10});
    Panel_TopSpacerRight = Panel_TopHolder->add<host::TXPTransparentPanel>("Panel_TopSpacerRight",
                                                                           {0, 0, kSpacerRightWidth, 10});
    Panel_BottomSpacerLeft = Panel_BottomHolder->add<host::TXPTransparentPanel>("Panel_BottomSpacerLeft",
                                                                                {0, 0, kSpacerLeftWidth, 10});
    Panel_BottomSpacerRight = Panel_BottomHolder->add<host::TXPTransparentPanel>(
        "Panel_BottomSpacerRight", {0, 0, kSpacerRightWidth, 10});
    // Made as a child of the form for now, like Panel_Analisys below; ArrangeHolders moves both
    // into their holders.
    Panel_Layers = add<host::TXPTransparentPanel>("Panel_Layers", {0, 0, 262, 170});
    dxLayersTList = Panel_Layers->add<TdxTreeList>("dxLayersTList", {0, 0, 262, 170});
    Panel_Analisys = add<host::TXPTransparentPanel>("Panel_Analisys", {0, 0, 262, 208});
    ThemeTabControl = Panel_Analisys->add<TKsCustomTabControl>("ThemeTabControl", {0, 0, 262, 133});
    // A sheet joins the tab control when its page control is set, so the order of the calls below
    // gives the page indexes. They must match TPanelTab, because SelectTab passes the enum value
    // on as the index.
    const auto sheet = [this](const char* name, const char* caption) {
        auto* page = OwnedComponent<TKsCustomTabSheet>(this, name);
        page->SetCaption(caption);
        page->SetPageControl(ThemeTabControl);
        return page;
    };
    KsInfoSheet = sheet("KsInfoSheet", "Info");
    KSDrcSheet = sheet("KSDrcSheet", "Drc");
    KSNetsSheet = sheet("KSNetsSheet", "Nets");
    KSStepsSheet = sheet("KSStepsSheet", "Steps");
    dxInfoTList = KsInfoSheet->add<TdxTreeList>("dxInfoTList", {0, 0, 254, 100});
    dxDrcTList = KSDrcSheet->add<TdxTreeList>("dxDrcTList", {0, 0, 254, 100});
    dxNetsTList = KSNetsSheet->add<TdxTreeList>("dxNetsTList", {0, 0, 254, 100});
    dxODBStepsTList = KSStepsSheet->add<TdxTreeList>("dxODBStepsTList", {0, 0, 254, 100});
    dxAperturesCbx = Panel_Analisys->add<ui::TComboBox>("dxAperturesCbx", {0, 139, 262, 21});
    dxSnapCbx = Panel_Analisys->add<ui::TComboBox>("dxSnapCbx", {0, 163, 128, 21});
    dxUnitsCbx = Panel_Analisys->add<ui::TComboBox>("dxUnitsCbx", {134, 163, 128, 21});
    dxCoordsEdit = Panel_Analisys->add<ui::TEdit>("dxCoordsEdit", {0, 187, 262, 21});
    LVThemePopupMenu = OwnedComponent<TTePopupMenu>(this, "LVThemePopupMenu");
    DrcTVTeThemePopupMenu = OwnedComponent<TTePopupMenu>(this, "DrcTVTeThemePopupMenu");
    ODBStepTeThemePopupMenu = OwnedComponent<TTePopupMenu>(this, "ODBStepTeThemePopupMenu");
    ODBInsertTeThemePopupMenu = OwnedComponent<TTePopupMenu>(this, "ODBInsertTeThemePopupMenu");
    TabImageList = OwnedComponent<ui::TImageList>(this, "TabImageList");
    DrcNetImgList = OwnedComponent<ui::TImageList>(this, "DrcNetImgList");
    LayersImgList = OwnedComponent<ui::TImageList>(this, "LayersImgList");
    LayersStateImgList = OwnedComponent<ui::TImageList>(this, "LayersStateImgList");
    ODBStepsImgList = OwnedComponent<ui::TImageList>(this, "ODBStepsImgList");
    tePanelThemeEngine = OwnedComponent<TTeThemeEngine>(this, "tePanelThemeEngine");

    ThemeTabControl->SetTabPosition(ui::tpBottom);
    ThemeTabControl->SetMultiLine(true);
    ThemeTabControl->SetThemeEngine(tePanelThemeEngine);
    ThemeTabControl->SetActivePageIndex(kTabInfo);
    // Set after the starting page is chosen, so that choice cannot reach PageControlChange and
    // write a tab to the engine.
    ThemeTabControl->OnChange = [this](ui::TObject*) { PageControlChange(); };
    for (ui::packs::TdxTreeList* list :
         {dxLayersTList, dxInfoTList, dxDrcTList, dxNetsTList, dxODBStepsTList}) {
        list->SetColor(ui::TColor(0xF7FBFF));
        // The four lists on tabs fill their sheets by themselves; the layer list gets its bounds
        // from LayoutPanel.
        if (list != dxLayersTList) list->SetAlign(ui::alClient);
    }
    Splitter->OnMoved = [this](ui::TObject*) { SplitterMoved(); };
}

void TPLOTWISEPanel::ArrangeHolders() {
    for (host::TXPTransparentPanel* panel :
         {Panel_Top, Panel_TopHolder, Panel_Mid, Panel_Bottom, Panel_BottomHolder, Panel_TopSpacerLeft,
          Panel_TopSpacerRight, Panel_BottomSpacerLeft, Panel_BottomSpacerRight, Panel_Layers,
          Panel_Analisys}) {
        panel->SetColor(ui::clBtnFace);
        panel->SetCaption("");
        panel->SetBevelOuter(ui::bvNone);
    }
    // Top-aligned controls stack in the order of their tops: each goes below the one before.
    // (A splitter starts aligned to the left; turned to the top it takes its design height.)
    int32_t top = 0;
    // With design heights of 6, 170, 4 and 6 the tops come out as 0, 6, 176 and 180.
    for (ui::TControl* control :
         std::initializer_list<ui::TControl*>{Panel_Top, Panel_TopHolder, Splitter, Panel_Mid}) {
        const int32_t height = control == Splitter ? kSplitterHeight : control->Height();
        control->SetAlign(ui::alTop);
        control->SetBounds(0, top, Width(), height);
        top += height;
    }
    Splitter->SetCursor(ui::crVSplit);
    Panel_Bottom->SetAlign(ui::alBottom);
    // Client alignment takes what the top and bottom bands leave, so LayoutPanel sets only the
    // upper holder's height and this one follows.
    Panel_BottomHolder->SetAlign(ui::alClient);
    Panel_TopSpacerLeft->SetAlign(ui::alLeft);
    Panel_TopSpacerRight->SetAlign(ui::alRight);
    Panel_BottomSpacerLeft->SetAlign(ui::alLeft);
    Panel_BottomSpacerRight->SetAlign(ui::alRight);
    // The new parent comes before the alignment, so the panel fills the space between the holder's
    // spacers and not the form.
    Panel_Layers->SetParent(Panel_TopHolder);
    Panel_Layers->SetAlign(ui::alClient);
    Panel_Analisys->SetParent(Panel_BottomHolder);
    Panel_Analisys->SetAlign(ui::alClient);
    SetColor(ui::clActiveCaption);
}

// Returns whether the pointer differs from the one held, which has to be worked out before it is
// overwritten. Null is stored like any other value.
bool TPLOTWISEPanel::SetDocumentInfo(IPlotwiseDocumentInterface* info) {
    const bool changed = info != DocumentInfo;
    DocumentInfo = info;
    return changed;
}

void TPLOTWISEPanel::RebuildLayerTree() {
    Layers_->RebuildLayerTree();
}

// The first non-null document stays for good; later calls only rebuild the tree. Until one arrives
// FocusEditor returns false, and the picker handlers then record no macro steps.
void TPLOTWISEPanel::PanelUpdateLayerTree(TPlotwiseDocumentOperations* document) {
    RebuildLayerTree();
    if (!DocumentObject) DocumentObject = document;
}

// Stores the handle and returns it too, so a caller can refresh and test for 0 in one expression.
int32_t TPLOTWISEPanel::RefreshEngineDocument() {
    CAMApi::CAMAPI_GetCurrentDocHandle(CachedEngineDocument);
    return CachedEngineDocument;
}

int32_t TPLOTWISEPanel::RefreshEngineView() {
    CAMApi::CAMAPI_GetCurrentViewHandle(CachedEngineView);
    return CachedEngineView;
}

bool TPLOTWISEPanel::FocusEditor() {
    if (!DocumentObject) return false;
    DocumentObject->FocusEditorView();
    return true;
}

// Uses the cached handle as it stands, so the step goes to the document found by the last refresh.
void TPLOTWISEPanel::RecordStep(std::string_view process, const std::vector<TMacroParameter>& parameters) {
    if (MacroRecording) RecordMacroStep(CachedEngineDocument, process, parameters);
}

void TPLOTWISEPanel::SelectTab(TPanelTab tab) {
    ThemeTabControl->SetActivePageIndex(tab);
}

// Despite its name this stores the panel's tab in the engine's document: kWrite sets the direction
// of the call. ActivateTab is the opposite, bringing the stored tab to the front.
void TPLOTWISEPanel::GetActiveTab() {
    if (RefreshEngineDocument() == 0) return;
    int32_t tab = ThemeTabControl->ActivePageIndex();
    CAMApi::CAMAPI_QueryDocumentData_GetActiveTab(CachedEngineDocument, kWrite, &tab);
}

void TPLOTWISEPanel::ActivateTab() {
    if (RefreshEngineDocument() == 0) return;
    int32_t tab = 0;
    CAMApi::CAMAPI_QueryDocumentData_GetActiveTab(CachedEngineDocument, kRead, &tab);
    // The stored index may not fit this tab control. With four pages 0 to 3 are accepted, and for
    // anything else the present tab stays.
    if (tab >= 0 && tab < ThemeTabControl->PageCount()) ThemeTabControl->SetActivePageIndex(tab);
}

// Runs when the tab changes. It needs a view as well as a document, and reads the stored tab first
// so that it writes only when the two differ.
void TPLOTWISEPanel::PageControlChange() {
    if (RefreshEngineDocument() == 0 || RefreshEngineView() == 0) return;
    int32_t stored = 0;
    CAMApi::CAMAPI_QueryDocumentData_GetActiveTab(CachedEngineDocument, kRead, &stored);
    int32_t tab = ThemeTabControl->ActivePageIndex();
    if (stored != tab) CAMApi::CAMAPI_QueryDocumentData_GetActiveTab(CachedEngineDocument, kWrite, &tab);
}

// The layer tree is rebuilt, while the Info, Drc and Nets lists are emptied. The Steps list keeps
// its contents and its tab comes to the front.
void TPLOTWISEPanel::ResetAllTrees() {
    RebuildLayerTree();
    Info_->ClearInfoList();
    Drc_->RemoveAllNodes();
    Nets_->RemoveAllNodes();
    SelectTab(kTabSteps);
}

void TPLOTWISEPanel::Resize() {
    TServerViewForm::Resize();
    // A resize can arrive while CreateControls is still running. Of the controls LayoutPanel
    // touches, dxCoordsEdit is created last, so once it is set the others exist too. Keep that
    // order when adding controls to the layout.
    if (dxCoordsEdit) LayoutPanel();
}

void TPLOTWISEPanel::LayoutPanel() {
    // At a client height of 400 this leaves 400 - 6 - 4 - 6 - 6 = 378 for the two holders. A ratio
    // of 0.45 then gives the upper one 170 and the lower one 208.
    const int32_t freeHeight = ClientHeight() - Panel_Top->Height() - Splitter->Height() -
                               Panel_Mid->Height() - Panel_Bottom->Height();
    // Goes first, because the sizes of Panel_Layers and Panel_Analisys read below follow from the
    // holders' heights.
    Panel_TopHolder->SetHeight(TopHolderHeight(freeHeight, SplitRatio));
    dxLayersTList->SetBounds(0, 0, Panel_Layers->Width(), Panel_Layers->Height());
    const TAnalysisLayout layout = AnalysisLayout(Panel_Analisys->Width(), Panel_Analisys->Height());
    ThemeTabControl->SetBoundsRect(layout.Tabs);
    dxAperturesCbx->SetBoundsRect(layout.Apertures);
    dxSnapCbx->SetBoundsRect(layout.Snap);
    dxUnitsCbx->SetBoundsRect(layout.Units);
    dxCoordsEdit->SetBoundsRect(layout.Coords);
}

void TPLOTWISEPanel::SplitterMoved() {
    if (InSplitterMove) return;
    InSplitterMove = true;
    // The ratio comes from the heights as dragged, before LayoutPanel applies the minimum.
    // Dragging the upper holder to 100 of 378 stores about 0.265 and LayoutPanel puts it back to
    // 150; if the free height later grows to 800, it gets 212.
    SplitRatio = SplitRatioAfterMove(Panel_TopHolder->Height(), Panel_BottomHolder->Height(), SplitRatio);
    LayoutPanel();
    Invalidate();
    InSplitterMove = false;
}

void TPLOTWISEPanel::WndProc(ui::TMessage& message) {
    // The base class does not see this message, so its own erasing cannot cover the gradient.
    if (message.Msg == win::WM_ERASEBKGND) {
        EraseBackground(message);
        return;
    }
    TServerViewForm::WndProc(message);
}

// For WM_ERASEBKGND, WParam carries the device context to draw on, and a nonzero result tells
// Windows that the background is done.
void TPLOTWISEPanel::EraseBackground(ui::TMessage& message) {
    win::COLORREF top = 0, bottom = 0;
    host::GetPanelGradientColors(top, bottom);
    host::FillVerticalGradient(gdi::HDC(message.WParam), ClientRect(), top, bottom);
    message.Result = 1;
}

void RegisterPlotwisePanel() {
    RegisterWorkspacePanel([] {
        auto panel = ui::CreateForm<TPLOTWISEPanel>(nullptr);
        // The interface pointer is taken before the move: the braces below are evaluated left to
        // right, and panel is empty once its form has been handed over.
        IWorkspacePanel* workspacePanel = panel.get();
        return TWorkspacePanelForm{std::move(panel), workspacePanel};
    });
}

} // namespace plotwise
