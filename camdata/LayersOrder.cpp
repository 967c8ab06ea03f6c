/*
 * Reads and writes the place of each layer in the board stack. A read asks for the number of
 * entries, appends that many, then fetches one text whose items are separated by semicolons and
 * parses them in turn into the new entries. A write sends name and physical number entry by entry.
 * The list takes its document handle at construction and keeps to that document.
 */
#include "camdata/LayersOrder.h"

#include "binding/CAMApi.h"
#include "platform/win/Buffer.h"

#include <algorithm>
#include <climits>

namespace dialogs {
namespace {

// The digits from position on, as far as they go; 0 when there are none.
int32_t LeadingNumber(std::string_view text, size_t position) {
    // The sum is held in 64 bits and capped after each digit, so a long run stops at 2147483647
    // instead of overflowing.
    int64_t value = 0;
    for (size_t i = position; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<int64_t>(value * 10 + (text[i] - '0'), INT32_MAX);
    return static_cast<int32_t>(value);
}

} // namespace

TLayerOrder::TLayerOrder() {
    CAMApi::CAMAPI_GetCurrentDocHandle(Document);
}

// "L3:Inner 1$5" gives LogicalNumber 3, Name "L3:Inner 1" with its prefix, and PhysicalNumber 5.
// Without a colon the logical number is 0; without a "$" the name is empty and the physical number
// 0.
void TLayerOrder::Parse(std::string_view Item) {
    const size_t letter = Item.find('L');
    if (letter == std::string_view::npos) return;
    LogicalNumber = Item.find(':') == std::string_view::npos ? 0 : LeadingNumber(Item, letter + 1);
    const size_t dollar = Item.find('$');
    win::CopyToBuffer(Name.data(), Name.size(),
                      dollar == std::string_view::npos ? "" : Item.substr(0, dollar));
    PhysicalNumber = dollar == std::string_view::npos ? 0 : LeadingNumber(Item, dollar + 1);
}

TLayersOrder::TLayersOrder() {
    CAMApi::CAMAPI_GetCurrentDocHandle(Document);
}

void TLayersOrder::Transfer(int32_t Direction) {
    if (Direction == kEngineFills)
        Read();
    else
        Write();
}

void TLayersOrder::Read() {
    // Entries from an earlier read stay in place, so parsing must start at the first one added
    // here.
    const size_t first = Entries.size();
    const int32_t count = CAMApi::CAMAPI_QueryDocumentData_GetLayersOrderSize(Document);
    for (int32_t i = 0; i < count; ++i) Entries.push_back(std::make_unique<TLayerOrder>());
    std::array<char, kLayerOrderTextSize> buffer{};
    int32_t unused = 0;
    CAMApi::CAMAPI_QueryDocumentData_LayerOrderEx(Document, kEngineFills, buffer.data(), &unused);
    std::string_view text = win::BufferText(buffer.data(), buffer.size());
    // Items beyond the entries announced have no entry and are ignored.
    for (size_t entry = first; entry < Entries.size() && !text.empty(); ++entry) {
        const size_t end = text.find(';');
        Entries[entry]->Parse(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
}

void TLayersOrder::Write() {
    for (const auto& entry : Entries) {
        if (entry->Name[0] == '\0') continue;
        CAMApi::CAMAPI_QueryDocumentData_LayerOrderEx(Document, kEngineWrites, entry->Name.data(),
                                                      &entry->PhysicalNumber);
    }
}

} // namespace dialogs
