#include "platform/camvyro/IsolatedLayerImport.h"

#include "platform/camvyro/ChildProcess.h"
#include "platform/camvyro/DocumentFile.h"
#include "platform/camvyro/LayerImport.h"
#include "platform/win/Paths.h"

#include <iterator>
#include <memory>

namespace camvyro {
namespace {

constexpr char kMessageRecord = 'M'; // one libgerbv message, as it was logged
constexpr char kChangesRecord = 'D'; // the import's changes, as a document file
constexpr char kFailureRecord = 'F'; // why the reader refused the file

constexpr const char* kNoFreeLayer = "all layers are in use";
constexpr const char* kUnreadableAnswer = "the reader's answer was not understood";

bool Written(const TEngineAperture& aperture) {
    return aperture.Defined() || !aperture.CustomText.empty();
}

// What the import changed in the child's copy of the document, as a document of its own.
std::unique_ptr<TEngineDocument> ChangesOfImport(TEngine& engine, TEngineDocument& document,
                                                 const LayerRecord& record, const std::string& path) {
    const std::vector<TEngineAperture> apertures = document.Apertures;
    const auto tools = document.Tools;
    const size_t primitives = document.Primitives.size(), stepRepeats = document.StepRepeat.size();
    const int32_t layer = ImportLayer(engine, document, record, path);
    if (layer == 0) return nullptr;
    auto changes = std::make_unique<TEngineDocument>();
    changes->Layers[layer] = document.Layers[layer];
    for (size_t i = 0; i < apertures.size(); ++i)
        if (document.Apertures[i] != apertures[i]) changes->Apertures[i] = document.Apertures[i];
    for (size_t n = 0; n < tools.size(); ++n)
        if (document.Tools[n] != tools[n]) changes->Tools[n] = document.Tools[n];
    changes->StepRepeat.assign(document.StepRepeat.begin() + stepRepeats, document.StepRepeat.end());
    changes->Primitives.assign(std::make_move_iterator(document.Primitives.begin() + primitives),
                               std::make_move_iterator(document.Primitives.end()));
    return changes;
}

void ImportInChild(TChildChannel& channel, TEngine& engine, TEngineDocument& document,
                   const std::string& path) {
    SetLibraryMessageObserver([&](const std::string& message) { channel.Send(kMessageRecord, message); });
    const LayerReadResult read = ReadLayerFile(win::ResolvePath(path));
    if (!read.Succeeded()) {
        channel.Send(kFailureRecord, read.Message);
        return;
    }
    const std::unique_ptr<TEngineDocument> changes = ChangesOfImport(engine, document, *read.Layer, path);
    if (!changes) {
        channel.Send(kFailureRecord, kNoFreeLayer);
        return;
    }
    channel.Send(kChangesRecord, WriteDocumentText(*changes));
    // The parent goes on at once, not after this process has freed what it read.
    channel.Close();
}

// The reader names the file it was given before its reason; the message names it once.
std::string ReasonOnly(const std::string& message, const std::string& resolved) {
    const std::string prefix = resolved + ": ";
    return message.starts_with(prefix) ? message.substr(prefix.size()) : message;
}

// Why a child that sent no changes failed: the reader's refusal, else libgerbv's last message
// before the child stopped, else how it stopped.
std::string FailureReason(const TChildOutcome& outcome, const std::string& resolved) {
    const TChildRecord* lastMessage = nullptr;
    for (const TChildRecord& record : outcome.Records) {
        if (record.Tag == kFailureRecord) return ReasonOnly(record.Payload, resolved);
        if (record.Tag == kMessageRecord) lastMessage = &record;
    }
    if (lastMessage) return lastMessage->Payload;
    return outcome.Ended.empty() ? kUnreadableAnswer : outcome.Ended;
}

const TChildRecord* ChangesRecord(const std::vector<TChildRecord>& records) {
    for (const TChildRecord& record : records)
        if (record.Tag == kChangesRecord) return &record;
    return nullptr;
}

// The one layer the changes bring, 0 when they bring none or more than one.
int32_t NewLayer(const TEngineDocument& changes) {
    int32_t found = 0;
    for (int32_t n = 1; n <= kLayerCount; ++n) {
        if (!changes.Layers[n].InUse()) continue;
        if (found != 0) return 0;
        found = n;
    }
    return found;
}

} // namespace

bool ApplyImportedLayer(TEngine& engine, TEngineDocument& document, const std::string& text, int32_t& layer) {
    std::optional<TEngineDocument> changes = ParseDocumentText(text);
    if (!changes) return false;
    layer = NewLayer(*changes);
    if (layer == 0 || document.Layers[layer].InUse()) return false;
    document.Layers[layer] = changes->Layers[layer];
    for (size_t i = 0; i < changes->Apertures.size(); ++i)
        if (Written(changes->Apertures[i])) document.Apertures[i] = std::move(changes->Apertures[i]);
    for (size_t n = 0; n < changes->Tools.size(); ++n)
        if (changes->Tools[n] != TEngineTool{}) document.Tools[n] = std::move(changes->Tools[n]);
    document.StepRepeat.insert(document.StepRepeat.end(), changes->StepRepeat.begin(), changes->StepRepeat.end());
    document.Primitives.reserve(document.Primitives.size() + changes->Primitives.size());
    for (TEnginePrimitive& p : changes->Primitives) engine.AddPrimitive(document, std::move(p));
    return true;
}

TLayerImport ImportLayerFileIsolated(TEngine& engine, TEngineDocument& document, const std::string& path,
                                     unsigned seconds) {
    const std::string resolved = win::ResolvePath(path);
    TLayerImport import;
    const TChildOutcome outcome = RunInChild(
        [&](TChildChannel& channel) { ImportInChild(channel, engine, document, path); },
        [&](const std::vector<TChildRecord>& records) {
            const TChildRecord* changes = ChangesRecord(records);
            if (!changes || !ApplyImportedLayer(engine, document, changes->Payload, import.Layer)) import.Layer = 0;
        },
        seconds);
    if (import.Layer != 0) return import;
    import.Message = path + ": could not be read: " + FailureReason(outcome, resolved);
    return import;
}

} // namespace camvyro
