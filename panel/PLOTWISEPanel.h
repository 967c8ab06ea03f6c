#pragma once
// The CAM document's docked workspace panel: the layer list on top, a splitter, and below it
// the Info, Drc, Nets and Steps tabs, the aperture, snap and units pickers and the coordinate
// field. The engine drives it through the panel exports; each list keeps its own behaviour in
// its own unit and reads the state the units share from here.
//
// The engine handles the panel caches are the engine's current document and view, asked afresh
// before most actions, never the handles of the document that owns the panel.
#include "host/ServerViewForm.h"
#include "host/XPTransparentPanel.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/packs/ThemedControls.h"
#include "platform/ui/packs/TreeList.h"
#include "server/MacroSteps.h"
#include "server/WorkspacePanel.h"

#include <memory>
#include <string>
#include <vector>

namespace plotwise {

class IPlotwiseDocumentInterface;
class TPlotwiseDocumentOperations;
class TLayerList;
class TLayerListActions;
class TInfoList;
class TDrcList;
class TNetsList;
class TStepsList;
class TPanelPickers;
class TInfoReports;

// The tabs, by index.
enum TPanelTab : int32_t { kTabInfo = 0, kTabDrc = 1, kTabNets = 2, kTabSteps = 3 };

class TPLOTWISEPanel : public host::TServerViewForm, public IWorkspacePanel {
public:
    explicit TPLOTWISEPanel(ui::TComponent* owner);
    ~TPLOTWISEPanel() override;

    bool SetDocumentInfo(IPlotwiseDocumentInterface* info) override;
    IPlotwiseDocumentInterface* GetDocumentInfo() const override { return DocumentInfo; }
    void RebuildLayerTree() override;
    bool IsMacroRecording() const override { return MacroRecording; }

    // Called by the exports.
    void SetLayersAlphaSort(int32_t mode) { LayerSortMode = mode; }
    void SetMacroRecording(bool on) { MacroRecording = on; }
    void SetUpdateLayerTree(bool enable) { LayerTreeUpdates = enable; }
    void PanelUpdateLayerTree(TPlotwiseDocumentOperations* document);
    void ActivateTab();
    void GetActiveTab();
    void ResetAllTrees();
    void SplitterMoved();

    TLayerList& Layers() { return *Layers_; }
    TLayerListActions& LayerActions() { return *LayerActions_; }
    TInfoList& Info() { return *Info_; }
    TDrcList& Drc() { return *Drc_; }
    TNetsList& Nets() { return *Nets_; }
    TStepsList& Steps() { return *Steps_; }
    TPanelPickers& Pickers() { return *Pickers_; }
    TInfoReports& Reports() { return *Reports_; }

    // The engine's current document and view, cached; 0 when it has none.
    int32_t RefreshEngineDocument();
    int32_t RefreshEngineView();
    // Gives the editor view the focus back after a user action; false while the panel does not
    // know its document yet.
    bool FocusEditor();
    void SelectTab(TPanelTab tab);
    // Records a macro step while recording is on; nothing otherwise.
    void RecordStep(std::string_view process, const std::vector<TMacroParameter>& parameters = {});

    // State the panel's units share.
    IPlotwiseDocumentInterface* DocumentInfo = nullptr;
    TPlotwiseDocumentOperations* DocumentObject = nullptr; // learned from the first layer update
    int32_t CachedEngineDocument = 0;
    int32_t CachedEngineView = 0;
    bool LayerTreeUpdates = true;
    bool MacroRecording = false;
    int32_t LayerSortMode = 0;
    int32_t ClickedLayerNo = 0;
    int32_t CurrentLayerNo = 0;
    std::vector<int32_t> SelectedLayers;
    bool MultiSelection = false;
    int32_t SelectedStep = -1;
    int32_t SelectedInsert = -1;
    int32_t UnitsCode = 0;
    std::string LastApertureText;
    bool SuppressPickerEvents = false;
    double SplitRatio = 0.45;

    // The controls, with the names the panel gives them.
    host::TXPTransparentPanel* Panel_Top = nullptr;
    host::TXPTransparentPanel* Panel_TopHolder = nullptr;
    host::TXPSplitter* Splitter = nullptr;
    host::TXPTransparentPanel* Panel_Mid = nullptr;
    host::TXPTransparentPanel* Panel_Bottom = nullptr;
    host::TXPTransparentPanel* Panel_BottomHolder = nullptr;
    host::TXPTransparentPanel* Panel_TopSpacerLeft = nullptr;
    host::TXPTransparentPanel* Panel_TopSpacerRight = nullptr;
    host::TXPTransparentPanel* Panel_BottomSpacerLeft = nullptr;
    host::TXPTransparentPanel* Panel_BottomSpacerRight = nullptr;
    host::TXPTransparentPanel* Panel_Layers = nullptr;
    ui::packs::TdxTreeList* dxLayersTList = nullptr;
    host::TXPTransparentPanel* Panel_Analisys = nullptr;
    ui::packs::TKsCustomTabControl* ThemeTabControl = nullptr;
    ui::packs::TKsCustomTabSheet* KsInfoSheet = nullptr;
    ui::packs::TKsCustomTabSheet* KSDrcSheet = nullptr;
    ui::packs::TKsCustomTabSheet* KSNetsSheet = nullptr;
    ui::packs::TKsCustomTabSheet* KSStepsSheet = nullptr;
    ui::packs::TdxTreeList* dxInfoTList = nullptr;
    ui::packs::TdxTreeList* dxDrcTList = nullptr;
    ui::packs::TdxTreeList* dxNetsTList = nullptr;
    ui::packs::TdxTreeList* dxODBStepsTList = nullptr;
    ui::TComboBox* dxAperturesCbx = nullptr;
    ui::TComboBox* dxSnapCbx = nullptr;
    ui::TComboBox* dxUnitsCbx = nullptr;
    ui::TEdit* dxCoordsEdit = nullptr;
    ui::packs::TTePopupMenu* LVThemePopupMenu = nullptr;
    ui::packs::TTePopupMenu* DrcTVTeThemePopupMenu = nullptr;
    ui::packs::TTePopupMenu* ODBStepTeThemePopupMenu = nullptr;
    ui::packs::TTePopupMenu* ODBInsertTeThemePopupMenu = nullptr;
    ui::TImageList* TabImageList = nullptr;
    ui::TImageList* DrcNetImgList = nullptr;
    ui::TImageList* LayersImgList = nullptr;
    ui::TImageList* LayersStateImgList = nullptr;
    ui::TImageList* ODBStepsImgList = nullptr;
    ui::packs::TTeThemeEngine* tePanelThemeEngine = nullptr;

protected:
    void Resize() override;
    void WndProc(ui::TMessage& message) override;

private:
    void CreateControls();
    void ArrangeHolders();
    void LayoutPanel();
    void PageControlChange();
    void EraseBackground(ui::TMessage& message);

    std::unique_ptr<TLayerList> Layers_;
    std::unique_ptr<TLayerListActions> LayerActions_;
    std::unique_ptr<TInfoList> Info_;
    std::unique_ptr<TDrcList> Drc_;
    std::unique_ptr<TNetsList> Nets_;
    std::unique_ptr<TStepsList> Steps_;
    std::unique_ptr<TPanelPickers> Pickers_;
    std::unique_ptr<TInfoReports> Reports_;
};

// Registers this panel as the one every CAM document makes.
void RegisterPlotwisePanel();

} // namespace plotwise
