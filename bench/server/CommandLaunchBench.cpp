// A launch and a state query by name, over all 274 processes with their names in mixed case,
// against calling the same document operations directly.
#include "server/CAMCommandLauncher.h"
#include "server/CommandTable.h"
#include "tests/fixtures/FakeCamDocument.h"

#include <benchmark/benchmark.h>

#include <cctype>
#include <string>
#include <vector>

using namespace plotwise;

namespace {

using TOperation = void (IPlotwiseCommands::*)(win::IUnknown*, char*);

// What every case needs, built before its timed loop: a launcher with the commands registered, a
// document with a view on it, and two lists, the names to launch and the operations to call
// directly. The view's initializer reads document, so document must stay declared before it.
struct TSession {
    TSession() {
        document->RecordOperations = false;
        RegisterPlotwiseCommands(launcher);
        for (const TCommandRegistration& registration : PlotwiseCommandRegistrations()) {
            std::string name = registration.ProcessName;
            // Flips the case of every second character, starting with the first: "Abcd" becomes
            // "abCd". A lookup that compared case exactly would miss such names.
            for (size_t i = 0; i < name.size(); i += 2)
                name[i] =
                    static_cast<char>(std::islower(name[i]) ? std::toupper(name[i]) : std::tolower(name[i]));
            names.push_back(name);
        }
// Including the table with these macros turns each command row into one push_back of that method's
// address, while state rows expand to nothing.
#define PLOTWISE_COMMAND(row, process, family, state) operations.push_back(&IPlotwiseCommands::process);
#define PLOTWISE_STATE(order, procedure)
#include "server/CommandTable.def"
#undef PLOTWISE_COMMAND
#undef PLOTWISE_STATE
    }
    TCAMCommandLauncher launcher;
    win::TInterfacePtr<TFakeCamDocument> document = win::CreateInterfaced<TFakeCamDocument>();
    win::TInterfacePtr<TFakeDocumentView> view =
        win::CreateInterfaced<TFakeDocumentView>(static_cast<host::IServerDocument*>(document.get()));
    std::vector<std::string> names;
    std::vector<TOperation> operations;
    // A writable array, because the operations take a char* and not a const one.
    char parameters[32] = "Layer=3";
};

void BM_LaunchByName(benchmark::State& state) {
    TSession session;
    for (auto _ : state)
        for (const std::string& name : session.names)
            benchmark::DoNotOptimize(session.launcher.LaunchCommand(name.c_str(), session.parameters, 0,
                                                                    session.view->AsContext()));
    // Counts one item per name, so the reported rate is per launch and not per pass over the
    // table.
    state.SetItemsProcessed(state.iterations() * session.names.size());
}
BENCHMARK(BM_LaunchByName);

// One name at a time: the first, the middle and the last of the table cost the same.
void BM_LaunchOneName(benchmark::State& state) {
    TSession session;
    // The index is not checked: the argument 273 needs a table of at least 274 entries.
    const std::string& name = session.names[static_cast<size_t>(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(
            session.launcher.LaunchCommand(name.c_str(), session.parameters, 0, session.view->AsContext()));
}
BENCHMARK(BM_LaunchOneName)->Arg(0)->Arg(137)->Arg(273);

// Measured per name like the launches, with the same two 256-byte buffers serving every query.
void BM_StateByName(benchmark::State& state) {
    TSession session;
    win::BOOL enabled, checked, visible;
    char caption[256], image[256];
    for (auto _ : state)
        for (const std::string& name : session.names) {
            session.launcher.GetCommandState(name.c_str(), session.parameters, session.view->AsContext(),
                                             enabled, checked, visible, caption, image);
            benchmark::DoNotOptimize(enabled);
        }
    state.SetItemsProcessed(state.iterations() * session.names.size());
}
BENCHMARK(BM_StateByName);

void BM_DirectOperationCall(benchmark::State& state) {
    TSession session;
    // A borrowed pointer; session keeps the document alive through the loop. The member pointers
    // belong to this interface, so they are called through it.
    IPlotwiseCommands* commands = session.document.get();
    for (auto _ : state)
        for (TOperation operation : session.operations) {
            (commands->*operation)(session.view->AsContext(), session.parameters);
            // The operations return nothing that could be kept, so this makes the compiler treat
            // their writes to memory as used.
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * session.operations.size());
}
BENCHMARK(BM_DirectOperationCall);

} // namespace

BENCHMARK_MAIN();
