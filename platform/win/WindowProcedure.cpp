#include "platform/win/WindowProcedure.h"

#include "platform/win/Window.h"

#include <memory>
#include <unordered_map>

namespace win {
namespace {

struct TProcedureTable {
    std::unordered_map<WNDPROC, std::shared_ptr<const WindowProcedure>> Procedures;
    WNDPROC Last = 0;
};

TProcedureTable& Procedures() {
    // Never freed: objects destroyed at exit may still unregister from it.
    static TProcedureTable* table = new TProcedureTable;
    return *table;
}

} // namespace

WNDPROC RegisterWindowProc(WindowProcedure procedure) {
    TProcedureTable& table = Procedures();
    WNDPROC proc = ++table.Last;
    table.Procedures.emplace(proc, std::make_shared<const WindowProcedure>(std::move(procedure)));
    return proc;
}

void UnregisterWindowProc(WNDPROC proc) {
    Procedures().Procedures.erase(proc);
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto& procedures = Procedures().Procedures;
    auto it = procedures.find(proc);
    if (it == procedures.end() || !*it->second) return DefWindowProc(hwnd, message, wParam, lParam);
    // Held for the call, so unregistering it meanwhile frees nothing under our feet.
    std::shared_ptr<const WindowProcedure> procedure = it->second;
    return (*procedure)(hwnd, message, wParam, lParam);
}

} // namespace win
