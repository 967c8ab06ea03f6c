/*
 * Moves fixed-size texts between a list and the engine one entry at a time, or its entry 0 to and
 * from the settings file. The first read from the engine asks for the upper bound and makes room;
 * later transfers reuse the entries already there. Filled is shared by both routes, so a first
 * read through either one settles the size for the other.
 */
#include "camdata/StringsList.h"

#include "binding/CAMApi.h"
#include "camdata/SettingsFile.h"
#include "platform/win/Buffer.h"

#include <algorithm>

namespace dialogs {
namespace {

constexpr const char* kSection = "ExportCentroid";
constexpr std::array<const char*, 3> kKeys = {"Files", "OriginalFiles", "Types"};

} // namespace

std::string_view TListText::View() const {
    return win::BufferText(Text.data(), Text.size());
}

void TListText::Assign(std::string_view value) {
    win::CopyToBuffer(Text.data(), Text.size(), value);
}

TCAMStringsList::TCAMStringsList(int32_t UpperBound, int32_t Document, uint8_t Kind)
    : TCAMAbstractList(UpperBound), Document(Document), Kind(Kind) {}

void TCAMStringsList::SizeOnFirstRead(int32_t Direction, int32_t (*QuerySize)(int32_t, int32_t, int32_t*),
                                      int32_t kind) {
    if (Filled || Direction != kEngineFills) return;
    // The answer lands directly in List.UpperBound, replacing the constructor's value, so the
    // query has to come before the entries are allocated.
    QuerySize(kind, Document, &List.UpperBound);
    FillOnFirstRead(Direction);
    List.Reserve(0);
}

void TCAMStringsList::Transfer(int32_t Direction) {
    SizeOnFirstRead(Direction, &CAMApi::CAMAPI_QueryListSize, Kind);
    // An empty list gives -1 and no engine call; a bound of 3 with four entries exchanges 1, 2 and
    // 3.
    const int32_t last = std::min(List.UpperBound, List.Count() - 1);
    for (int32_t index = 1; index <= last; ++index) {
        TListText& entry = List.Items[index];
        CAMApi::CAMAPI_QueryStringsList(Direction, Document, Kind, index, entry.Text.data());
        // The engine gets the bare buffer without its size, so the last byte is made a terminator
        // after each call.
        entry.Text.back() = '\0';
    }
}

void TCAMStringsList::TransferIni(int32_t Direction) {
    // This also keeps the index into kKeys in range.
    if (Kind >= kKeys.size()) return;
    const char* key = kKeys[Kind];
    if (!Filled && Direction == kEngineFills) {
        List.Reserve(0);
        List.Items[0].Assign(SettingsFile().ReadString(kSection, key, ""));
        Filled = true;
        List.UpperBound = 1; // from here on the list counts its entries from 0
        return;
    }
    if (List.Count() > 0) SettingsFile().WriteString(kSection, key, List.Items[0].View());
}

// The base kind is fixed at 0, so an inherited TransferIni uses the key "Files", whatever NewKind
// is.
TCAMNewStringsList::TCAMNewStringsList(int32_t UpperBound, int32_t Document, uint8_t NewKind)
    : TCAMStringsList(UpperBound, Document, 0), NewKind(NewKind) {}

void TCAMNewStringsList::Transfer(int32_t Direction) {
    SizeOnFirstRead(Direction, &CAMApi::CAMAPI_QueryNewListSize, NewKind);
    const int32_t last = std::min(List.UpperBound, List.Count() - 1);
    for (int32_t index = 0; index <= last; ++index) {
        TListText& entry = List.Items[index];
        CAMApi::CAMAPI_QueryNewStringsList(Direction, Document, NewKind, index, entry.Text.data());
        entry.Text.back() = '\0';
    }
}

} // namespace dialogs
