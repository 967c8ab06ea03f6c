// Any bytes as a Gerber or drill file, read in the engine's child process into a document that
// already holds a layer. libgerbv may stop or crash its child: that costs the file, never this
// process. Either the file is one new layer whose primitives the engine finds by their handles,
// or it is refused with a message and the document is as it was.
#include "../../FuzzFolder.h"
#include "platform/camvyro/DocumentFile.h"
#include "platform/camvyro/IsolatedLayerImport.h"

#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool rule, const char* text) {
    if (rule) return;
    std::fprintf(stderr, "rule broken: %s\n", text);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = fuzz::WriteInput("layer.gbr", data, size);
    camvyro::TEngine& engine = camvyro::TEngine::Instance();
    engine.Reset();
    camvyro::TEngineDocument& document = *engine.Document(engine.CreateDocument());
    document.Layers[1].Name = "kept";
    const std::string before = camvyro::WriteDocumentText(document);
    // A file that makes libgerbv run away costs its read a few seconds here, not the run.
    const camvyro::TLayerImport import = camvyro::ImportLayerFileIsolated(engine, document, file, 3);
    if (import.Layer == 0) {
        Check(import.Message.starts_with(file + ": could not be read: "), "a refusal names the file");
        Check(camvyro::WriteDocumentText(document) == before, "a refused file leaves the document alone");
        return 0;
    }
    Check(import.Layer == 2 && document.Layers[2].InUse(), "the file is the next free layer");
    for (const camvyro::TEnginePrimitive& p : document.Primitives)
        Check(engine.FindPrimitive(p.Handle) == &p, "every primitive is found by its handle");
    return 0;
}
