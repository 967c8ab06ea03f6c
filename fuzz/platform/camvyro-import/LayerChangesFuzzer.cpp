// Any bytes as what a reader's child process hands back: the stream of records, and the
// changes of an import in their binary form. Whatever came through the pipe, the parent either
// applies one new layer or leaves its document as it was.
#include "platform/camvyro/ChildProcess.h"
#include "platform/camvyro/DocumentFile.h"
#include "platform/camvyro/IsolatedLayerImport.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    size_t records = 0;
    for (const camvyro::TChildRecord& record : camvyro::DecodeChildRecords(bytes))
        records += 1 + record.Payload.size();
    if (records > bytes.size()) std::abort();

    camvyro::TEngine& engine = camvyro::TEngine::Instance();
    engine.Reset();
    camvyro::TEngineDocument& document = *engine.Document(engine.CreateDocument());
    document.Layers[1].Name = "kept";
    const std::string before = camvyro::WriteDocumentText(document);
    int32_t layer = 0;
    if (!camvyro::ApplyImportedLayer(engine, document, bytes, layer)) {
        if (camvyro::WriteDocumentText(document) != before) {
            std::fprintf(stderr, "rule broken: refused changes leave the document alone\n");
            std::abort();
        }
        return 0;
    }
    if (layer < 2 || !document.Layers[layer].InUse() || document.Layers[1].Name != "kept") {
        std::fprintf(stderr, "rule broken: applied changes add one new layer\n");
        std::abort();
    }
    return 0;
}
