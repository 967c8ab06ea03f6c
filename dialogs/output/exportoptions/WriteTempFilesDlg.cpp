/*
 * Lists the files about to be written, lets the user rename or uncheck them and choose a folder,
 * and puts the answers back into info. The constructor builds the list and its menu and fills info
 * from the settings file or the engine; FillRows then makes the rows and records in entryOfRow
 * which entry each one stands for. The handlers change rows and mostly end in UpdateOK, which
 * wants at least one checked row and no emptied name. GetState_AllControls writes names and folder
 * back along the same route they came from.
 */
#include "dialogs/output/exportoptions/WriteTempFilesDlg.h"

#include "camdata/SettingsFile.h"
#include "dialogs/core/library/EditAskBoxDlg.h"
#include "dialogs/core/library/GetDirectoryDialog.h"
#include "platform/win/Buffer.h"
#include "platform/win/FileSystem.h"
#include "platform/win/VirtualKeys.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace dialogs {
namespace {

// Indexed by the dialog's kind, so the order must follow the kind numbers.
constexpr std::array<const char*, 11> kCaptions = {
    "Write Gerber(s)",        "Write ODB++",          "Write IPC-D-350",
    "Write IPC-D-356",        "Write Drill",          "Write Mill/Rout",
    "Write AutoCAD DXF",      "Write Centroid Parts", "Write Aperture List",
    "Write Aperture Library", "Write Netlist Report",
};
constexpr const char* kExtensionPrompt = "Enter New File Extension\n(3 Characters Max):";
constexpr const char* kExtensionSection = "GerbExAdvanced";
constexpr const char* kExtensionKey = "Extension";
constexpr const char* kDefaultExtension = "gbr";
constexpr int32_t kAnyText = 0;

std::string LowerCase(std::string text) {
    // The cast matters: std::tolower is undefined for negative values, which a plain char above
    // 127 can have.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

// Either slash counts as a separator: "out" becomes "out\", "out/" stays as it is, and an empty
// text becomes a lone "\". The empty test must come first, as back() needs a character.
std::string WithTrailingSeparator(std::string Folder) {
    if (Folder.empty() || (Folder.back() != '\\' && Folder.back() != '/')) Folder += '\\';
    return Folder;
}

TWriteTempFilesDlg::TWriteTempFilesDlg(int32_t Document, uint8_t Kind, uint8_t FromSettings)
    : kind(Kind), fromSettings(FromSettings), info(std::make_unique<TTempFilesInfo>(Document)) {
    SetCaption(kCaptions[0]);
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(441);
    SetClientHeight(279);
    BrowseBtn->SetCaption("...");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    BuildList();
    BuildMenu();
    FolderEdt->OnChange = [this](ui::TObject*) { folderChanged = true; };
    FolderEdt->OnExit = [this](ui::TObject*) {
        if (folderChanged) FolderEdt->SetText(WithTrailingSeparator(FolderEdt->Text()));
        // Cleared after SetText, because setting the text can raise OnChange and set the flag
        // again.
        folderChanged = false;
    };
    BrowseBtn->OnClick = [this](ui::TObject*) { ChooseFolder(); };
    // info has to be filled before SetState_AllControls, which reads the header and the names from
    // it.
    if (fromSettings != 0)
        info->TransferIni(kEngineFills);
    else
        info->Transfer(kEngineFills);
}

void TWriteTempFilesDlg::BuildList() {
    for (const char* caption : {"", "Original Name:", "Type"}) {
        FilesList->CreateColumn();
        FilesList->SetColumnCaption(FilesList->ColumnCount() - 1, caption);
    }
    FilesList->SetColumnWidth(0, 185);
    FilesList->SetColumnWidth(1, 140);
    FilesList->SetColumnWidth(2, 96);
    FilesList->Metrics.BandHeight = 0;
    FilesList->Metrics.StateImageWidth = 16;
    FilesList->SetOptions(ui::packs::toRowSelect | ui::packs::toEditing | ui::packs::toShowGrid);
    FilesList->SetColumnEditor(0, ui::packs::ceEdit);
    FilesList->SetPopupMenu(FilesMenu);
    FilesList->OnClick = [this](ui::TObject*) { UpdateOK(); };
    FilesList->OnMouseDown = [this](ui::TObject*, ui::TMouseButton Button, ui::TShiftState, int32_t X,
                                    int32_t Y) {
        const ui::packs::TdxTreeListHitInfo hit = FilesList->GetHitInfo({X, Y});
        if (!hit.Node) return;
        // Only a click on the state icon toggles; a left click elsewhere in the row leaves the
        // check as it is.
        if (Button == ui::mbLeft && hit.Part == ui::packs::htStateIcon) Toggle(hit.Node);
        if (Button != ui::mbRight) return;
        // The menu's Write item acts on the focused row, so a right click first moves the focus to
        // the row under the mouse and then sets the item's check mark to match it.
        FilesList->SetFocusedNode(hit.Node);
        UpdateOK();
        WriteItem->SetChecked(hit.Node->StateIndex == kRowChecked);
    };
    FilesList->OnKeyDown = [this](ui::TObject*, win::WORD& Key, ui::TShiftState) {
        if (Key == win::VK_SPACE)
            Toggle(FilesList->FocusedNode());
        else if (Key == win::VK_UP || Key == win::VK_DOWN)
            MoveCurrent(Key == win::VK_UP ? -1 : 1);
        else
            return;
        // A zero key marks the press as used, so the control does not act on it again. Other keys
        // have returned above and keep their usual effect.
        Key = 0;
        UpdateOK();
    };
    FilesList->OnEdited = [this](ui::TObject*, ui::packs::TdxTreeListNode* node, int32_t, std::string& text,
                                 bool&) { NameEdited(node, text); };
}

void TWriteTempFilesDlg::BuildMenu() {
    FilesMenu->SetName("FilesMenu");
    WriteItem = FilesMenu->AddItem("&Write", [this](ui::TObject*) {
        Toggle(FilesList->FocusedNode());
        UpdateOK();
    });
    FilesMenu->AddItem("Select All...", [this](ui::TObject*) {
        CheckAll(true);
        UpdateOK();
    });
    FilesMenu->AddItem("Deselect All...", [this](ui::TObject*) {
        CheckAll(false);
        // No row is checked any more, so OK can be switched off without asking UpdateOK.
        OKBtn->SetEnabled(false);
    });
    FilesMenu->AddItem("&File Extensions...", [this](ui::TObject*) { ChangeExtensions(); })
        ->SetEnabled(kind != kWriteODB);
}

bool TWriteTempFilesDlg::SetState_AllControls() {
    FolderEdt->SetText(WithTrailingSeparator(win::GetCurrentDirectory()));
    // The folder was set here and not typed, so leaving the edit must not count it as a change.
    folderChanged = false;
    FilesList->SetColumnCaption(0, std::string(win::BufferText(info->Header.data(), info->Header.size())));
    // A kind beyond the table keeps the first caption, set in the constructor.
    if (kind < kCaptions.size()) SetCaption(kCaptions[kind]);
    FillRows();
    if (FilesList->Count() > 0) FilesList->SetFocusedNode(FilesList->Items(0));
    OKBtn->SetEnabled(true);
    return true;
}

// Makes one checked row for each file. From the settings file there is just entry 0; from the
// engine, entries from 1 up, leaving out empty names. With names at entries 1 and 3 and nothing at
// 2, entryOfRow becomes {1, 3}. The engine branch appends, so entryOfRow must be empty on entry.
void TWriteTempFilesDlg::FillRows() {
    const TCAMStringsList& names = info->OutputNames;
    // The three lists may differ in length; an index past the end of one gives an empty cell
    // instead of a read outside it.
    auto entry = [](const TCAMStringsList& list, int32_t index) {
        return index < list.List.Count() ? std::string(list.List.Items[size_t(index)].View()) : std::string();
    };
    if (fromSettings != 0) {
        entryOfRow = {0};
    } else {
        // Limited by both the declared bound and the items really held, whichever is lower.
        const int32_t last = std::min(names.List.UpperBound, names.List.Count() - 1);
        for (int32_t index = 1; index <= last; ++index)
            if (!entry(names, index).empty()) entryOfRow.push_back(index);
    }
    for (int32_t index : entryOfRow) {
        ui::packs::TdxTreeListNode* node = FilesList->Add();
        node->SetStrings(0, entry(names, index));
        node->SetStrings(1, entry(info->OriginalNames, index));
        node->SetStrings(2, entry(info->LayerTypes, index));
        node->StateIndex = kRowChecked;
    }
    // One flag for each row, matching entryOfRow; NameEdited indexes it by the node's position.
    emptyName.assign(entryOfRow.size(), false);
}

bool TWriteTempFilesDlg::IsChecked(int32_t row) const {
    return FilesList->Items(row)->StateIndex == kRowChecked;
}

void TWriteTempFilesDlg::SetChecked(int32_t row, bool checked) {
    FilesList->Items(row)->StateIndex = checked ? kRowChecked : kRowUnchecked;
    FilesList->Invalidate();
}

void TWriteTempFilesDlg::Toggle(ui::packs::TdxTreeListNode* node) {
    // There may be no focused row when the space key or the menu calls this.
    if (!node) return;
    const bool checked = node->StateIndex != kRowChecked;
    SetChecked(node->Index(), checked);
    // Keeps the menu's check mark in step with the row just changed.
    WriteItem->SetChecked(checked);
}

void TWriteTempFilesDlg::CheckAll(bool checked) {
    for (int32_t row = 0; row < FilesList->Count(); ++row) SetChecked(row, checked);
    WriteItem->SetChecked(checked);
}

bool TWriteTempFilesDlg::AnyChecked() const {
    for (int32_t row = 0; row < FilesList->Count(); ++row)
        if (IsChecked(row)) return true;
    return false;
}

bool TWriteTempFilesDlg::AnyEmptyName() const {
    return std::find(emptyName.begin(), emptyName.end(), true) != emptyName.end();
}

void TWriteTempFilesDlg::UpdateOK() {
    OKBtn->SetEnabled(AnyChecked() && !AnyEmptyName());
}

void TWriteTempFilesDlg::MoveCurrent(int32_t step) {
    ui::packs::TdxTreeListNode* current = FilesList->FocusedNode();
    if (!current) return;
    // Stops at the first and last row instead of wrapping. A focused row means the count is at
    // least 1, so the upper limit is not below the lower one.
    const int32_t row = std::clamp(current->Index() + step, 0, FilesList->Count() - 1);
    FilesList->SetFocusedNode(FilesList->Items(row));
}

// Asks for an extension and applies it to all rows, checked or not. The stored extension, in lower
// case, only prefills the question; the answer is not saved here.
void TWriteTempFilesDlg::ChangeExtensions() {
    const std::string extension =
        LowerCase(SettingsFile().ReadString(kExtensionSection, kExtensionKey, kDefaultExtension));
    auto ask = CreateDorvelDialog<TEditAskBoxDlg>(kExtensionPrompt, extension, kAnyText);
    if (!ask->RunDialog()) return;
    for (int32_t row = 0; row < FilesList->Count(); ++row) {
        ui::packs::TdxTreeListNode* node = FilesList->Items(row);
        const std::string& name = node->Strings(0);
        const size_t dot = name.find('.');
        // The cut is at the first dot, which is kept: "top.art.gbr" with the answer "pho" becomes
        // "top.pho". A name without a dot is left alone.
        if (dot != std::string::npos) node->SetStrings(0, name.substr(0, dot + 1) + ask->Value());
    }
}

void TWriteTempFilesDlg::ChooseFolder() {
    std::string folder = FolderEdt->Text();
    // Zero means no folder was chosen, and the edit keeps its text.
    if (RunGetDirectoryDialog(folder) == 0) return;
    FolderEdt->SetText(WithTrailingSeparator(folder));
    folderChanged = false;
    UpdateOK();
}

void TWriteTempFilesDlg::NameEdited(ui::packs::TdxTreeListNode* node, const std::string& text) {
    // An emptied name blocks OK even if its row is unchecked, since AnyEmptyName looks at all
    // rows.
    emptyName[size_t(node->Index())] = text.empty();
    UpdateOK();
}

bool TWriteTempFilesDlg::GetState_AllControls() {
    TCAMStringsList& names = info->OutputNames;
    for (size_t row = 0; row < entryOfRow.size(); ++row) {
        const bool checked = IsChecked(int32_t(row));
        // An unchecked row is handed back as an empty name. Row numbers lead to entries through
        // entryOfRow, so rows must keep the order FillRows gave them; entries that got no row are
        // not touched.
        names.List.Items[size_t(entryOfRow[row])].Assign(checked ? FilesList->Items(int32_t(row))->Strings(0)
                                                                 : "");
    }
    // The folder must be in info before the transfer below sends it on.
    info->SetFolder(FolderEdt->Text());
    if (fromSettings != 0)
        info->TransferIni(kEngineWrites);
    else
        info->Transfer(kEngineWrites);
    return true;
}

} // namespace dialogs
