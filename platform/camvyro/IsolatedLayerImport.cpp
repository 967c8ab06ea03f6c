/*
 * Runs a layer import in a child process and repeats its effect in the parent. The child reads the
 * file, imports it into its own copy of the document, works out what changed and sends that as one
 * record. The parent looks for that record and applies it through ApplyImportedLayer. If no layer
 * comes of it, the other records and the way the child ended supply the reason shown to the user.
 */
#include "platform/camvyro/IsolatedLayerImport.h"

#include "platform/camvyro/ChildProcess.h"
#include "platform/camvyro/LayerChanges.h"
#include "platform/camvyro/LayerImport.h"
#include "platform/win/Paths.h"

#include <iterator>
#include <optional>

namespace camvyro {
namespace {

constexpr char kMessageRecord = 'M'; // one libgerbv message, as it was logged
constexpr char kChangesRecord = 'D'; // the import's changes (LayerChanges.h)
constexpr char kFailureRecord = 'F'; // why the reader refused the file

constexpr const char* kNoFreeLayer = "all layers are in use";
constexpr const char* kUnreadableAnswer = "the reader's answer was not understood";

// What the import changed in the child's copy of the document.
std::optional<TLayerChanges> ChangesOfImport(TEngine& engine, TEngineDocument& document,
                                             const LayerRecord& record, const std::string& path) {
    // The tables are copied whole because any slot may change. For primitives and step-and-repeat
    // entries the old count is enough, as long as the import adds new ones at the end and leaves
    // the earlier ones alone.
    const TEngineApertureTable apertures = document.Apertures;
    const auto tools = document.Tools;
    const size_t primitives = document.Primitives.size(), stepRepeats = document.StepRepeat.size();
    const int32_t layer = ImportLayer(engine, document, record, path);
    if (layer == 0) return std::nullopt;
    TLayerChanges changes;
    changes.LayerNo = layer;
    changes.Layer = document.Layers[layer];
    const TEngineApertureTable& now = document.Apertures;
    // Sends the slot number with each changed aperture: if only slot 12 differs, the list holds
    // the one pair of 12 and its new value.
    for (size_t i = 0; i < apertures.size(); ++i)
        if (now[i] != apertures[i]) changes.Apertures.emplace_back(int32_t(i), now[i]);
    for (size_t n = 0; n < tools.size(); ++n)
        if (document.Tools[n] != tools[n]) changes.Tools.emplace_back(int32_t(n), document.Tools[n]);
    changes.StepRepeat.assign(document.StepRepeat.begin() + stepRepeats, document.StepRepeat.end());
    // Moving leaves emptied primitives behind in the child's document, which is not used again
    // after this.
    changes.Primitives.assign(std::make_move_iterator(document.Primitives.begin() + primitives),
                              std::make_move_iterator(document.Primitives.end()));
    return changes;
}

// A run that gets to its end sends one failure record or one changes record, after any messages. A
// child that is stopped midway may send neither.
void ImportInChild(TChildChannel& channel, TEngine& engine, TEngineDocument& document,
                   const std::string& path) {
    // Set before the read so that messages logged during it are passed on at once and not lost if
    // the process stops.
    SetLibraryMessageObserver([&](const std::string& message) { channel.Send(kMessageRecord, message); });
    const LayerReadResult read = ReadLayerFile(win::ResolvePath(path));
    if (!read.Succeeded()) {
        channel.Send(kFailureRecord, read.Message);
        return;
    }
    const std::optional<TLayerChanges> changes = ChangesOfImport(engine, document, *read.Layer, path);
    if (!changes) {
        channel.Send(kFailureRecord, kNoFreeLayer);
        return;
    }
    channel.Send(kChangesRecord, EncodeLayerChanges(*changes));
    // The parent goes on at once, not after this process has freed what it read.
    channel.Close();
}

// The reader names the file it was given before its reason; the message names it once.
std::string ReasonOnly(std::string_view message, const std::string& resolved) {
    // With "/in/a.gbr" as the resolved path, "/in/a.gbr: bad header" becomes "bad header"; a
    // message without that prefix is kept whole.
    const std::string prefix = resolved + ": ";
    return std::string(message.starts_with(prefix) ? message.substr(prefix.size()) : message);
}

// Why a child that sent no changes failed: the reader's refusal, else libgerbv's last message
// before the child stopped, else how it stopped.
std::string FailureReason(const TChildOutcome& outcome, const std::string& resolved) {
    const TChildRecord* lastMessage = nullptr;
    for (const TChildRecord& record : outcome.Records) {
        // A refusal ends the search at once and wins over messages sent before it; without one,
        // the loop leaves lastMessage at the latest message.
        if (record.Tag == kFailureRecord) return ReasonOnly(record.Payload, resolved);
        if (record.Tag == kMessageRecord) lastMessage = &record;
    }
    if (lastMessage) return std::string(lastMessage->Payload);
    return outcome.Ended.empty() ? kUnreadableAnswer : outcome.Ended;
}

// The pointer leads into the caller's vector and is valid only while that vector is unchanged.
const TChildRecord* ChangesRecord(const std::vector<TChildRecord>& records) {
    for (const TChildRecord& record : records)
        if (record.Tag == kChangesRecord) return &record;
    return nullptr;
}

} // namespace

bool ApplyImportedLayer(TEngine& engine, TEngineDocument& document, std::string_view bytes, int32_t& layer) {
    std::optional<TLayerChanges> changes = DecodeLayerChanges(bytes);
    // Both tests stand before the first write, which is what keeps the document and layer
    // unchanged when the answer is false.
    if (!changes || document.Layers[changes->LayerNo].InUse()) return false;
    layer = changes->LayerNo;
    document.Layers[layer] = std::move(changes->Layer);
    for (auto& [slot, aperture] : changes->Apertures) document.Apertures[size_t(slot)] = std::move(aperture);
    for (auto& [number, tool] : changes->Tools) document.Tools[size_t(number)] = std::move(tool);
    document.StepRepeat.insert(document.StepRepeat.end(),
                               std::make_move_iterator(changes->StepRepeat.begin()),
                               std::make_move_iterator(changes->StepRepeat.end()));
    document.Primitives.reserve(document.Primitives.size() + changes->Primitives.size());
    // Added one by one through the engine, in the order the child had them, instead of being
    // inserted into the vector directly.
    for (TEnginePrimitive& p : changes->Primitives) engine.AddPrimitive(document, std::move(p));
    return true;
}

TLayerImport ImportLayerFileIsolated(TEngine& engine, TEngineDocument& document, const std::string& path,
                                     unsigned seconds) {
    // The child resolves the same path for the reader, so this copy matches the prefix that
    // ReasonOnly cuts off.
    const std::string resolved = win::ResolvePath(path);
    TLayerImport import;
    const TChildOutcome outcome =
        RunInChild([&](TChildChannel& channel) { ImportInChild(channel, engine, document, path); },
                   [&](const std::vector<TChildRecord>& records) {
                       // This callback works on the parent's document, while the one above changes
                       // only the child's copy.
                       const TChildRecord* changes = ChangesRecord(records);
                       if (!changes || !ApplyImportedLayer(engine, document, changes->Payload, import.Layer))
                           import.Layer = 0;
                   },
                   seconds);
    // Success is judged by the layer alone; how the child ended matters only for the failure text.
    if (import.Layer != 0) return import;
    import.Message = path + ": could not be read: " + FailureReason(outcome, resolved);
    return import;
}

} // namespace camvyro
