/*
 * Maps handles to window entries and keeps the parent and child links between them. The map owns
 * the entries; the sibling lists hold only handles, so each addition or removal must update both.
 * Coordinate and ancestry questions are answered by following Parent until a lookup fails, which
 * happens at 0.
 */
#include "platform/win/detail/WindowTable.h"

#include <algorithm>
#include <unordered_map>

namespace win::detail {
namespace {

struct TWindowTable {
    std::unordered_map<HWND, std::unique_ptr<TWindowEntry>> Entries;
    std::vector<HWND> TopLevel;
    HWND LastHandle = 0;
};

TWindowTable& Table() {
    // Never freed: objects destroyed at exit may still unregister from it.
    static TWindowTable* table = new TWindowTable;
    return *table;
}

TRect NonNegative(TRect r) {
    if (r.Right < r.Left) r.Right = r.Left;
    if (r.Bottom < r.Top) r.Bottom = r.Top;
    return r;
}

} // namespace

TWindowEntry* FindWindowEntry(HWND hwnd) {
    // Handles start at 1, so 0 and the negative HWND constants are never entries.
    if (hwnd <= 0) return nullptr;
    auto& entries = Table().Entries;
    auto it = entries.find(hwnd);
    return it == entries.end() ? nullptr : it->second.get();
}

TWindowEntry& AddWindowEntry(const TCreateParams& params) {
    auto entry = std::make_unique<TWindowEntry>();
    entry->Handle = ++Table().LastHandle;
    entry->ClassName = params.ClassName;
    entry->Text = params.Text;
    // Starts hidden whatever was asked for, since ShowWindow does nothing when the bit is already
    // set.
    entry->Style = params.Style & ~WS_VISIBLE;
    entry->ExStyle = params.ExStyle;
    entry->Bounds = NonNegative(params.Bounds);
    // The client area fills the whole window until RecalcClientArea asks for the real one.
    entry->ClientInWindow = Rect(0, 0, entry->Bounds.Width(), entry->Bounds.Height());
    entry->Parent = params.Parent;
    entry->Owner = params.Owner;
    entry->Id = params.Id;
    entry->Proc = params.WndProc;
    // Taken before the pointer is moved into the map; the entry stays at its heap address, so the
    // reference remains valid.
    TWindowEntry& added = *entry;
    SiblingsOf(added.Parent).push_back(added.Handle);
    Table().Entries.emplace(added.Handle, std::move(entry));
    return added;
}

void RemoveWindowEntry(HWND hwnd) {
    TWindowEntry* entry = FindWindowEntry(hwnd);
    if (!entry) return;
    Unlink(hwnd, entry->Parent);
    // Children still being destroyed further up the stack become top level for the rest
    // of their destruction.
    for (HWND child : entry->Children) {
        if (TWindowEntry* c = FindWindowEntry(child)) {
            // Without this, the children would point to a dead parent and be in no reachable
            // sibling list.
            c->Parent = 0;
            Table().TopLevel.push_back(child);
        }
    }
    Table().Entries.erase(hwnd);
}

std::vector<HWND>& SiblingsOf(HWND parent) {
    if (TWindowEntry* p = FindWindowEntry(parent)) return p->Children;
    return Table().TopLevel;
}

void Unlink(HWND hwnd, HWND parent) {
    std::vector<HWND>& siblings = SiblingsOf(parent);
    // A handle that is not in the list changes nothing.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
}

// Each parent adds its own position and client offset, because bounds are relative to the parent's
// client area.
TPoint ClientOriginOnScreen(const TWindowEntry& entry) {
    TPoint origin{entry.Bounds.Left + entry.ClientInWindow.Left, entry.Bounds.Top + entry.ClientInWindow.Top};
    for (TWindowEntry* p = FindWindowEntry(entry.Parent); p; p = FindWindowEntry(p->Parent)) {
        origin.X += p->Bounds.Left + p->ClientInWindow.Left;
        origin.Y += p->Bounds.Top + p->ClientInWindow.Top;
    }
    return origin;
}

bool IsInTree(HWND root, HWND hwnd) {
    for (TWindowEntry* e = FindWindowEntry(hwnd); e; e = FindWindowEntry(e->Parent)) {
        if (e->Handle == root) return true;
    }
    return false;
}

} // namespace win::detail
