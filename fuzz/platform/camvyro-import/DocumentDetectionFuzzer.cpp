// Any bytes as a file that may or may not be the engine's document file: only a text that
// starts as one is read as one, and a text that is not one leaves the document alone.
#include "platform/camvyro/DocumentFile.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    camvyro::TEngine& engine = camvyro::TEngine::Instance();
    engine.Reset();
    camvyro::TEngineDocument& document = *engine.Document(engine.CreateDocument());
    document.Layers[1].Name = "kept";
    const std::string before = camvyro::WriteDocumentText(document);
    const bool read = camvyro::ReadDocumentText(engine, document, text);
    const bool parsed = camvyro::ParseDocumentText(text).has_value();
    if (read != parsed || (read && !camvyro::IsDocumentText(text)) ||
        (!read && camvyro::WriteDocumentText(document) != before)) {
        std::fprintf(stderr, "rule broken: detection and reading agree, and a refusal changes nothing\n");
        std::abort();
    }
    return 0;
}
