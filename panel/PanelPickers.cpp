/*
 * Fills the aperture, snap and units pickers and carries the user's choices to the engine's
 * document, then gives the editor the focus and records a macro step. Values set through the
 * SetCurrent methods and SetCoordinates run with SuppressPickerEvents on, so the change handlers
 * do not send them back. Aperture items are plain text from which the D-code or tool number is
 * parsed again, so ApertureItems and the two parsers must agree on the format. An aperture's
 * D-code is its list index plus 10, and the engine is given the index.
 */
#include "panel/PanelPickers.h"
#include "panel/EngineText.h"

#include "binding/CAMApi.h"
#include "camdata/ApertureList.h"
#include "camdata/ApertureShapes.h"
#include "camdata/MillList.h"
#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"
#include "camdata/TransferDirection.h"
#include "camdata/Units.h"
#include "panel/NetsList.h"
#include "panel/PLOTWISEPanel.h"
#include "platform/win/Buffer.h"
#include "platform/win/WinTypes.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace plotwise {

namespace {

// The EditorMode setting at which the aperture picker lists tools instead of D-codes.
constexpr int32_t kToolMode = 1;
// Texts put into the aperture picker by Item and texts read back from it are cut to this same
// length, so they stay comparable.
constexpr size_t kMaxItemText = win::kTextBufferSize - 1;
constexpr char kCoordinateSeparator = ':';

// The position in this list is the snap value exchanged with the engine, and the text goes into
// the macro step, so neither order nor wording can change freely. Choosing "Grid" writes 1 and
// records "Grid".
const std::vector<std::string> kSnapModes = {"Off",        "Grid",          "Auto(Cen+End)", "Center",
                                             "CenterLine", "Edge",          "End",           "Intersection",
                                             "Mid",        "Object-Center", "Quadrant",      "Text-Insert"};
// Indexed by UnitsCode: 0 for inches, 1 for millimetres. kRecordedUnits must keep the same order.
const std::vector<std::string> kUnitNames = {"Inch", "mm."};
const char* const kRecordedUnits[] = {"English", "Metric"};

// Accepts the text only if all of it is one number. Empty text, leading spaces, trailing
// characters and values too large for 32 bits give no result.
std::optional<int32_t> ReadNumber(std::string_view text) {
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// The buffer is larger than the final limit and snprintf never writes past it, so a long block
// name is cut off and does no harm.
template <class... Args> std::string Item(const char* format, Args... args) {
    char text[win::kTextBufferSize * 2];
    std::snprintf(text, sizeof text, format, args...);
    return std::string(text).substr(0, kMaxItemText);
}

void SetItems(ui::TComboBox& picker, const std::vector<std::string>& items) {
    picker.Items().Clear();
    for (const std::string& item : items) picker.Items().Add(item);
}

} // namespace

// Reads the number after the first 'D', taking four, three or two characters depending on where
// digits stand. "D10    ..." has spaces at the tested places, so two are taken and the result is
// 10.
std::optional<int32_t> DCodeOfItem(const std::string& text) {
    const int32_t digits = dialogs::IsDigitAt(text, 5) ? 4 : dialogs::IsDigitAt(text, 4) ? 3 : 2;
    const size_t d = text.find('D');
    if (d == std::string::npos) return std::nullopt;
    return ReadNumber(std::string_view(text).substr(d + 1, static_cast<size_t>(digits)));
}

// Takes what lies between "Tool# " and the next colon: "Tool# 3: 0.035000 ..." gives 3. Without
// the mark or the colon there is no result.
std::optional<int32_t> ToolOfItem(const std::string& text) {
    constexpr std::string_view kToolMark = "Tool# ";
    const size_t mark = text.find(kToolMark);
    if (mark == std::string::npos) return std::nullopt;
    const size_t from = mark + kToolMark.size();
    const size_t colon = text.find(':', from);
    if (colon == std::string::npos) return std::nullopt;
    return ReadNumber(std::string_view(text).substr(from, colon - from));
}

TPanelPickers::TPanelPickers(TPLOTWISEPanel& panel) : Panel(panel) {
    for (ui::TComboBox* picker : {Panel.dxAperturesCbx, Panel.dxSnapCbx, Panel.dxUnitsCbx}) {
        picker->SetStyle(ui::csDropDownList);
        picker->SetColor(ui::TColor(0xF7FBFF));
    }
    SetItems(*Panel.dxSnapCbx, kSnapModes);
    // Room for all twelve snap modes, so the list opens without scrolling.
    Panel.dxSnapCbx->SetDropDownCount(12);
    SetItems(*Panel.dxUnitsCbx, kUnitNames);
    Panel.dxCoordsEdit->SetColor(ui::TColor(0xF7FBFF));
    // CoordsEditDblClick selects one coordinate and then takes the focus; automatic selection on
    // focus would replace that with the whole text.
    Panel.dxCoordsEdit->SetAutoSelect(false);
    Panel.dxAperturesCbx->OnDropDown = [this](ui::TObject*) { AperturesDropDown(); };
    Panel.dxAperturesCbx->OnChange = [this](ui::TObject*) { AperturesChange(); };
    Panel.dxSnapCbx->OnDropDown = [this](ui::TObject*) { SnapDropDown(); };
    Panel.dxSnapCbx->OnChange = [this](ui::TObject*) { SnapChange(); };
    Panel.dxUnitsCbx->OnDropDown = [this](ui::TObject*) { UnitsDropDown(); };
    Panel.dxUnitsCbx->OnChange = [this](ui::TObject*) { UnitsChange(); };
    Panel.dxCoordsEdit->OnKeyPress = [this](ui::TObject*, char& key) { CoordsEditKeyPress(key); };
    Panel.dxCoordsEdit->OnDblClick = [this](ui::TObject*) { CoordsEditDblClick(); };
}

// The flag is a plain bool and not a count, so calls must not be nested: the inner one would end
// the suppression for the outer one.
template <class Change> void TPanelPickers::Suppressed(Change change) {
    Panel.SuppressPickerEvents = true;
    change();
    Panel.SuppressPickerEvents = false;
}

// Replaces the whole list by this one item, enough to display the current aperture;
// AperturesDropDown builds the full list when the user opens it.
void TPanelPickers::ShowOnly(const std::string& text) {
    SetItems(*Panel.dxAperturesCbx, {text});
    Panel.dxAperturesCbx->SetItemIndex(0);
}

void TPanelPickers::SetCurrentDcode(const std::string& text) {
    Suppressed([&] { ShowOnly(text); });
}

void TPanelPickers::SetCurrentUnit(int32_t index) {
    Suppressed([&] { Panel.dxUnitsCbx->SetItemIndex(index); });
}

void TPanelPickers::SetCurrentSnap(int32_t index) {
    Suppressed([&] { Panel.dxSnapCbx->SetItemIndex(index); });
}

void TPanelPickers::SetCoordinates(const std::string& text) {
    Suppressed([&] { Panel.dxCoordsEdit->SetText(text); });
}

std::string TPanelPickers::Coordinates() const {
    return Panel.dxCoordsEdit->Text().substr(0, kMaxItemText);
}

// Relies on the caller for a fresh CachedEngineDocument and UnitsCode, as the first is used for
// custom apertures and the second sets the divisor for all sizes.
std::vector<std::string> TPanelPickers::ApertureItems(bool toolMode) {
    const double divisor = dialogs::EngineUnitsPerUnit(Panel.UnitsCode != 0);
    dialogs::TCAMMillList tools;
    tools.Transfer(dialogs::kEngineFills);
    dialogs::TCAMApertureList apertures;
    apertures.Transfer(dialogs::kEngineFills);
    std::vector<std::string> items;
    dialogs::TCustomTextBuffer customText;
    for (int32_t index = 0; index < apertures.List.Count(); ++index) {
        const dialogs::TApertureRecord& record = apertures.List.Items[static_cast<size_t>(index)];
        // Empty places are skipped but still counted, so the D-code remains the index plus 10: the
        // aperture at index 2 is D12 even if index 1 is empty.
        if (record.Shape == dialogs::kNoAperture) continue;
        const int32_t dcode = index + 10;
        const int32_t tool = dialogs::FindToolByDCode(tools, dcode);
        if (toolMode) {
            // Tool number 0 means that no tool uses this D-code. Tool mode lists just the
            // apertures that have a tool, and the other mode just those that have none.
            if (tool == 0) continue;
            const dialogs::TNCToolRecord& t = tools.List.Items[static_cast<size_t>(tool)];
            items.push_back(Item("Tool# %d: %.6f  C:%.6f  Z:%.4f", tool, t.Size / divisor, t.Comp / divisor,
                                 t.ZAxis / divisor));
            continue;
        }
        if (tool != 0) continue;
        const std::string shape = dialogs::ApertureShapeName(record.Shape);
        if (record.Shape == dialogs::kShapeCustom) {
            // One buffer serves all custom apertures, so it is cleared before the engine writes
            // the next text into it.
            customText.Clear();
            CAMApi::CAMAPI_QueryDocumentData_CustomApt(kRead, Panel.CachedEngineDocument, index,
                                                       customText.Data());
            items.push_back(Item("D%d    %s    %s", dcode, shape.c_str(),
                                 dialogs::BlockNameFromText(customText.Text()).c_str()));
            continue;
        }
        double x = 0, y = 0;
        dialogs::ApertureXYSize(record, x, y);
        // The rotation appears as a third number only when it is not zero.
        if (record.Rotation != 0)
            items.push_back(Item("D%d    %s    %.6f : %.6f : %.1f", dcode, shape.c_str(), x / divisor,
                                 y / divisor, record.Rotation));
        else
            items.push_back(Item("D%d    %s    %.6f : %.6f", dcode, shape.c_str(), x / divisor, y / divisor));
    }
    return items;
}

void TPanelPickers::AperturesDropDown() {
    if (Panel.RefreshEngineDocument() == 0) return;
    // Saved before the list is rebuilt, for two uses: finding the same aperture among the new
    // items, and restoring the display in AperturesChange if the picker ends up empty.
    Panel.LastApertureText = Panel.dxAperturesCbx->Text().substr(0, kMaxItemText);
    const bool toolMode = dialogs::SettingsFile().ReadInteger("PrefGeneral", "EditorMode", 0) == kToolMode;
    int32_t aperture = 0;
    // Has to come before ApertureItems, which converts sizes by UnitsCode. The call exchanges both
    // fields together; the aperture is not needed here.
    CAMApi::CAMAPI_QueryDocumentData_IntFields(kRead, Panel.CachedEngineDocument, &Panel.UnitsCode,
                                               &aperture);
    const std::vector<std::string> items = ApertureItems(toolMode);
    SetItems(*Panel.dxAperturesCbx, items);
    if (!items.empty())
        Panel.dxAperturesCbx->SetItemIndex(dialogs::IndexOfDCode(items, Panel.LastApertureText));
    CAMApi::CAMAPI_QueryDocumentData_DocumentHasChanged(Panel.CachedEngineDocument, 1);
}

// Both fields travel in one call, so UnitsCode must be current, or choosing an aperture would
// change the document's units as well.
void TPanelPickers::WriteUnitsAndAperture(int32_t apertureIndex) {
    CAMApi::CAMAPI_QueryDocumentData_IntFields(kWrite, Panel.CachedEngineDocument, &Panel.UnitsCode,
                                               &apertureIndex);
}

void TPanelPickers::AperturesChange() {
    if (Panel.SuppressPickerEvents) return;
    const std::string text = Panel.dxAperturesCbx->Text();
    // Nothing is chosen, so the text saved when the list was opened is shown again and the engine
    // is left alone.
    if (text.empty()) {
        Suppressed([&] { ShowOnly(Panel.LastApertureText); });
        return;
    }
    std::optional<int32_t> apertureIndex;
    if (dialogs::SettingsFile().ReadInteger("PrefGeneral", "EditorMode", 0) == kToolMode) {
        // A tool item does not show its D-code, so the tool's record is fetched and the D-code
        // taken from there.
        if (const auto tool = ToolOfItem(text)) {
            dialogs::TNCToolRecord record;
            dialogs::ExchangeTool(dialogs::kEngineFills, *tool, record);
            apertureIndex = record.DCode - 10;
        }
    } else if (const auto dcode = DCodeOfItem(text)) {
        apertureIndex = *dcode - 10;
    }
    // The item text held no readable number, so nothing is written or recorded.
    if (!apertureIndex) return;
    WriteUnitsAndAperture(*apertureIndex);
    // The step carries the index just written, 2 for D12. It is recorded only if the panel knows
    // its document and could pass on the focus.
    if (Panel.FocusEditor()) Panel.RecordStep("SetCurrentDcode", {IntParameter("Dcode", *apertureIndex)});
}

// Asks the engine each time the list opens, so a snap mode changed elsewhere shows correctly.
void TPanelPickers::SnapDropDown() {
    int32_t snap = 0;
    CAMApi::CAMAPI_QueryDocumentData_GridSnap(Panel.CachedEngineDocument, kRead, &snap);
    Suppressed([&] { Panel.dxSnapCbx->SetItemIndex(snap); });
}

void TPanelPickers::SnapChange() {
    if (Panel.CachedEngineDocument == 0 || Panel.SuppressPickerEvents) return;
    int32_t snap = Panel.dxSnapCbx->ItemIndex();
    CAMApi::CAMAPI_QueryDocumentData_GridSnap(Panel.CachedEngineDocument, kWrite, &snap);
    CAMApi::CAMAPI_QueryDocumentData_DocumentHasChanged(Panel.CachedEngineDocument, 1);
    // ItemIndex is -1 when nothing is selected; the check keeps such a value from indexing
    // kSnapModes.
    const bool known = snap >= 0 && static_cast<size_t>(snap) < kSnapModes.size();
    if (Panel.FocusEditor() && known)
        Panel.RecordStep("SetSnapMode", {TextParameter("SnapMode", kSnapModes[static_cast<size_t>(snap)])});
}

void TPanelPickers::UnitsDropDown() {
    Suppressed([&] { Panel.dxUnitsCbx->SetItemIndex(Panel.UnitsCode); });
}

void TPanelPickers::UnitsChange() {
    if (Panel.SuppressPickerEvents || Panel.RefreshEngineDocument() == 0) return;
    int32_t aperture = 0;
    // Read first to learn the current aperture, since the write below sends both fields and would
    // otherwise reset it to 0. The units read here are then replaced by the picker's.
    CAMApi::CAMAPI_QueryDocumentData_IntFields(kRead, Panel.CachedEngineDocument, &Panel.UnitsCode,
                                               &aperture);
    const int32_t index = Panel.dxUnitsCbx->ItemIndex();
    Panel.UnitsCode = index;
    CAMApi::CAMAPI_QueryDocumentData_IntFields(kWrite, Panel.CachedEngineDocument, &Panel.UnitsCode,
                                               &aperture);
    CAMApi::CAMAPI_QueryDocumentData_DocumentHasChanged(Panel.CachedEngineDocument, 1);
    // Rebuilds the items so that their sizes appear in the new units, then passes the reselected
    // aperture through the normal change path. If that succeeds while recording, its
    // SetCurrentDcode step comes before the SetUnits step.
    AperturesDropDown();
    AperturesChange();
    Panel.Nets().RefreshNetsList();
    // Only the two known units have a recorded name, so any other index is left out of the macro.
    if (Panel.FocusEditor() && (index == 0 || index == 1))
        Panel.RecordStep("SetUnits", {TextParameter("Units", kRecordedUnits[index])});
}

void TPanelPickers::CoordsEditKeyPress(char key) {
    // Enter alone hands the coordinates to the engine and returns the focus to the editor; other
    // keys are ordinary typing.
    if (key != '\r') return;
    CAMApi::CAMAPI_CoordsEnter();
    Panel.FocusEditor();
}

// Selects the coordinate under the caret. In "1.5:2.25" the colon is at 3: a caret at 0 to 3
// selects "1.5", one from 4 on selects the four characters "2.25". Without a colon the whole text
// is selected.
void TPanelPickers::CoordsEditDblClick() {
    ui::TEdit& edit = *Panel.dxCoordsEdit;
    const std::string& text = edit.Text();
    const int32_t caret = edit.CaretPos();
    const size_t colon = text.find(kCoordinateSeparator);
    if (colon == std::string::npos) {
        edit.SelectAll();
    } else if (caret < static_cast<int32_t>(colon) + 1) {
        edit.SetSelStart(0);
        edit.SetSelLength(static_cast<int32_t>(colon));
    } else {
        edit.SetSelStart(static_cast<int32_t>(colon) + 1);
        edit.SetSelLength(static_cast<int32_t>(text.size() - colon - 1));
    }
    if (edit.CanFocus()) edit.SetFocus();
}

} // namespace plotwise
