/*
 * Shows flash and draw counts for the layers picked in a combo box and saves the two lists as a
 * report file. A new choice empties the lists and the counts, marks the chosen layers, walks the
 * document's primitives through one shared beam object and refills both lists from the counts.
 * Saving reads the text back from the lists, so the file carries the rounded figures and the
 * choice shown on screen. Once the file is written, its name is handed to a plugin.
 */
#include "dialogs/editing/report/DcodeLayerReportDlg.h"

#include "binding/CAMApi.h"
#include "camdata/ApertureShapes.h"
#include "camdata/PrimitiveWalk.h"
#include "camdata/QuillonUtils.h"
#include "camdata/TransferDirection.h"
#include "dialogs/core/library/PluginFileOutput.h"
#include "dialogs/core/library/PluginModule.h"
#include "platform/camvyro/EngineConstants.h"
#include "platform/ui/MessageDialog.h"
#include "platform/win/Buffer.h"
#include "platform/win/WinTypes.h"

#include <algorithm>
#include <ctime>

namespace dialogs {
namespace {

using ui::packs::TdxTreeList;
using ui::packs::TdxTreeListNode;

constexpr const char* kAllLayers = "ALL Layers";
constexpr const char* kOnLayers = "ON Layers";
constexpr int32_t kAllEntry = 0;
constexpr int32_t kOnEntry = 1;
// Combo entries from here on map to entryLayers[entry - 2], so the two fixed entries must be added
// first. If only layers 1 and 5 have a pick list text, entry 3 is layer 5.
constexpr int32_t kFirstLayerEntry = 2;
constexpr int32_t kPickListText = 1;
using camvyro::kListAll;
enum TRowImage : int32_t { kUndefinedDcodeImage, kDcodeImage, kLayerImage };
constexpr const char* kCreateError = "Error occurred when creating the file: ";
constexpr const char* kNoPlugin = "Unable to open PLOTWISE.dll";

int32_t CurrentDocument() {
    int32_t document = 0;
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    return document;
}

bool MetricDocument(int32_t document) {
    // Starts at 0, so if the call writes nothing the document counts as not metric.
    int32_t units = 0, aperture = 0;
    CAMApi::CAMAPI_QueryDocumentData_IntFields(kEngineFills, document, &units, &aperture);
    return units != 0;
}

// An empty result means the engine gave no text for the layer; SetState_AllControls leaves such a
// layer out of the combo box.
std::string PickListText(int32_t layer) {
    char text[win::kTextBufferSize] = {};
    if (CAMApi::CAMAPI_QueryLayerName(layer, kPickListText, text) != 0) return "";
    return std::string(win::BufferText(text, sizeof text));
}

bool LayerInUse(int32_t document, int32_t layer) {
    char name[win::kTextBufferSize] = {};
    // The outcome is judged by the buffer alone. It starts empty, so a call that writes nothing
    // reports the layer as not in use.
    CAMApi::CAMAPI_QueryLayerNameEx(kEngineFills, document, layer, name);
    return name[0] != '\0';
}

void AddColumns(TdxTreeList& list, std::initializer_list<std::pair<const char*, int32_t>> columns) {
    for (const auto& [caption, width] : columns) {
        list.CreateColumn();
        list.SetColumnCaption(list.ColumnCount() - 1, caption);
        list.SetColumnWidth(list.ColumnCount() - 1, width);
    }
    list.SetOptions(ui::packs::toRowSelect | ui::packs::toColumnSizing | ui::packs::toAutoWidth);
}

TdxTreeListNode* AddRow(TdxTreeList& list, int32_t image, std::initializer_list<std::string> cells) {
    TdxTreeListNode* node = list.Add();
    node->ImageIndex = image;
    int32_t column = 0;
    for (const std::string& cell : cells) node->SetStrings(column++, cell);
    return node;
}

// N must match the number of columns made in the constructor: six for D-codes and five for layers.
template <size_t N> std::vector<std::array<std::string, N>> CellTexts(const TdxTreeList& list) {
    std::vector<std::array<std::string, N>> rows;
    for (int32_t i = 0; i < list.Count(); ++i) {
        std::array<std::string, N>& row = rows.emplace_back();
        for (size_t column = 0; column < N; ++column) row[column] = list.Items(i)->Strings(int32_t(column));
    }
    return rows;
}

TReportTime LocalReportTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0 and tm_year from 1900, so December arrives as 11 and is stored as 12.
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec};
}

} // namespace

// Members are initialised in the order the class declares them, not the order listed here.
// document must therefore be declared before metric, and metric before both scales, since each is
// computed from the one before.
TDcodeLayerReportDlg::TDcodeLayerReportDlg(const int32_t* LayerOffFlags)
    : document(CurrentDocument()), metric(MetricDocument(document)), scale(metric ? 0.00254 : 0.0001),
      // The engine answers image rectangles in mils, as for the fabrication drawing.
      imageScale(metric ? 0.0254 : 0.001) {
    apertures.Transfer(kEngineFills);
    // The caller must supply at least layerOff.size() values. They are copied, so its array need
    // not outlive the constructor.
    std::copy_n(LayerOffFlags, layerOff.size(), layerOff.begin());
    SetCaption("Dcode / Layer Report");
    SetBorderStyle(ui::bsDialog);
    SetPosition(ui::poScreenCenter);
    SetClientWidth(476);
    SetClientHeight(445);
    teLayerCbx->OnChange = [this](ui::TObject*) { LayerCbxChange(); };
    AddColumns(
        *dxDcodeTList,
        {{"Dcode", 60}, {"Shape", 155}, {"X Size", 60}, {"Y Size", 60}, {"Flashes", 60}, {"Draws", 60}});
    AddColumns(*dxLayerTList,
               {{"Layer Name", 180}, {"X Image", 70}, {"Y Image", 70}, {"Flashes", 70}, {"Draws", 65}});
    SaveBtn->SetCaption("Save...");
    SaveBtn->OnClick = [this](ui::TObject*) { SaveBtnClick(); };
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
}

bool TDcodeLayerReportDlg::SetState_AllControls() {
    teLayerCbx->Items().Add(kAllLayers);
    teLayerCbx->Items().Add(kOnLayers);
    for (int32_t layer = 1; layer <= kReportLayerCount; ++layer) {
        const std::string text = PickListText(layer);
        // A skipped layer gets neither a combo entry nor a place in entryLayers, which keeps the
        // two in step.
        if (text.empty()) continue;
        teLayerCbx->Items().Add(text);
        // The engine's own number: its layers need not be numbered without gaps.
        entryLayers.push_back(layer);
    }
    // Setting the index may fire OnChange. The flag makes the handler return at once, so the
    // document is walked only by the explicit call below.
    filling = true;
    teLayerCbx->SetItemIndex(kAllEntry);
    filling = false;
    LayerCbxChange();
    return true;
}

// Only adds to the selection, so counts.Clear() must have run first. With no entry chosen (index
// -1) no layer is selected and the counts stay at zero.
void TDcodeLayerReportDlg::SelectLayers() {
    const int32_t entry = teLayerCbx->ItemIndex();
    for (int32_t layer = 1; layer <= kReportLayerCount; ++layer)
        if (entry == kAllEntry || (entry == kOnEntry && layerOff[size_t(layer)] == 0))
            counts.SelectLayer(layer);
    if (entry >= kFirstLayerEntry && size_t(entry - kFirstLayerEntry) < entryLayers.size())
        counts.SelectLayer(entryLayers[size_t(entry - kFirstLayerEntry)]);
}

bool TDcodeLayerReportDlg::CountPrimitives() {
    return ForEachListPrimitive(document, kListAll, 0, [this](int32_t primitive) {
        beam.SetBeam(primitive);
        beam.Transfer(kEngineFills);
        // A PathCount of 0 or less counts as a flash, anything above as a draw. The beam object is
        // reused, so these values must be read before the next primitive is transferred.
        counts.Count(beam.DCode, beam.Layer, beam.PathCount <= 0);
        return true;
    });
}

void TDcodeLayerReportDlg::LayerCbxChange() {
    if (filling) return;
    dxDcodeTList->ClearNodes();
    dxLayerTList->ClearNodes();
    // Must come before SelectLayers, because Clear also wipes the layer selection; the other way
    // round nothing would be counted.
    counts.Clear();
    SelectLayers();
    // A walk the engine answers with something unreadable leaves both lists empty.
    if (!CountPrimitives()) return;
    FillDcodeList();
    FillLayerList();
}

void TDcodeLayerReportDlg::FillDcodeList() {
    dxDcodeTList->BeginUpdate();
    // The aperture list and the count arrays can differ in length, so the shorter one sets the
    // limit and neither is read past its end.
    const int32_t count = std::min(apertures.List.Count(), kReportDcodeCount);
    for (int32_t index = 0; index < count; ++index) {
        if (!counts.Used(index)) continue;
        const TApertureRecord& record = apertures.List.Items[size_t(index)];
        // Tested before the name table is indexed; a shape outside the table still gets its row,
        // with an empty shape cell.
        const bool known = record.Shape >= 0 && record.Shape < kShapeCount;
        const TDcodeLayerCounts::TFlashesDraws used = counts.OfDcode(index);
        // One unit of extent is 0.0001 inch: an XExtent of 100 shows as 0.0100 in an inch document
        // and as 0.2540 in a metric one.
        AddRow(*dxDcodeTList, record.Shape == kShapeUndefined ? kUndefinedDcodeImage : kDcodeImage,
               {std::to_string(index + kReportFirstDcode),
                known ? ApertureShapeNames[size_t(record.Shape)] : "", FixedText(record.XExtent * scale, 4),
                FixedText(record.YExtent * scale, 4), std::to_string(used.Flashes),
                std::to_string(used.Draws)});
    }
    dxDcodeTList->EndUpdate();
}

void TDcodeLayerReportDlg::AddLayerRow(const std::string& name, const std::array<int32_t, 4>& rect,
                                       TDcodeLayerCounts::TFlashesDraws layerCounts) {
    // Widened before subtracting, since two int32_t edges can lie further apart than int32_t can
    // hold: -2000000000 and 2000000000 differ by 4000000000. Edges at 1000 and 3500 mils give
    // 2.500 inches or 63.500 mm.
    const double width = double(int64_t(rect[2]) - rect[0]) * imageScale;
    const double height = double(int64_t(rect[3]) - rect[1]) * imageScale;
    AddRow(*dxLayerTList, kLayerImage,
           {name, FixedText(width, 3), FixedText(height, 3), std::to_string(layerCounts.Flashes),
            std::to_string(layerCounts.Draws)});
}

void TDcodeLayerReportDlg::FillLayerList() {
    dxLayerTList->BeginUpdate();
    const int32_t entry = teLayerCbx->ItemIndex();
    std::array<int32_t, 4> rect{};
    if (entry == kOnEntry) {
        CAMApi::CAMAPI_QueryDocumentData_GetDisplayExtents(document, rect.data());
        // The total covers just the layers marked by SelectLayers, so for this entry it leaves out
        // those switched off.
        AddLayerRow(kOnLayers, rect, counts.Total());
    } else if (entry == kAllEntry) {
        CAMApi::CAMAPI_QueryDocumentData_RectList(document, 0, rect.data());
        AddLayerRow(kAllLayers, rect, counts.Total());
    } else if (entry >= kFirstLayerEntry) {
        const int32_t layer = entryLayers[size_t(entry - kFirstLayerEntry)];
        CAMApi::CAMAPI_QueryDocumentData_RectList(document, layer, rect.data());
        AddLayerRow(PickListText(layer), rect, counts.OfLayer(layer));
    }
    // The combined choices get one row per layer beneath their summary row; a single layer already
    // has its only row.
    if (entry == kAllEntry || entry == kOnEntry) {
        for (int32_t layer = 1; layer <= kReportLayerCount; ++layer) {
            // The layerOff test must stay the same as in SelectLayers, or a layer that was never
            // counted would be listed with zeros.
            if (!LayerInUse(document, layer) || (entry == kOnEntry && layerOff[size_t(layer)] != 0)) continue;
            CAMApi::CAMAPI_QueryDocumentData_RectList(document, layer, rect.data());
            AddLayerRow(PickListText(layer), rect, counts.OfLayer(layer));
        }
    }
    dxLayerTList->EndUpdate();
}

// Takes the cells from the lists and not from counts, so the lists must be filled first. The time
// is that of the save, not of the count.
TDcodeLayerReport TDcodeLayerReportDlg::Report(const std::string& fileName) const {
    return {fileName, LocalReportTime(), teLayerCbx->Text(), CellTexts<6>(*dxDcodeTList),
            CellTexts<5>(*dxLayerTList)};
}

void TDcodeLayerReportDlg::SaveBtnClick() {
    // The dialog closes after the save, whatever happens to the file.
    SetModalResult(ui::mrOk);
    char root[win::kTextBufferSize] = {};
    // Root and file name are joined as they are, so any separator between them has to come with
    // one of the two. If the call writes nothing, the bare file name is used.
    CAMApi::CAMAPI_QueryDocumentData_GetRootDir(document, root);
    // Whole: a cut name would write, and open, another file.
    const std::string fileName = std::string(win::BufferText(root, sizeof root)) + kDcodeLayerReportName;
    std::string reason;
    // On failure the reason goes into the message and the plugin is not called, so it is not asked
    // to load a file that could not be written.
    if (!WriteDcodeLayerReport(Report(fileName), reason)) {
        ui::MessageDlg(kCreateError + fileName + ": " + reason, ui::mtError, {ui::mbOK}, 0);
        return;
    }
    if (LoadedPluginModule() <= 0) {
        ui::MessageDlg(kNoPlugin, ui::mtError, {ui::mbOK}, 0);
        return;
    }
    // The entry is set before the call below that relies on it. The cast is unchecked, so the
    // export's real signature must match TSERVERAPI_LoadFileOutput.
    SetLoadFileOutputEntry(reinterpret_cast<TSERVERAPI_LoadFileOutput>(PluginExport(kLoadFileOutputExport)));
    SERVERAPI_LoadFileOutput(fileName.c_str(), 1);
}

} // namespace dialogs
