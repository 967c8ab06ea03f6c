// Arbitrary bytes after the document file's first line. Besides "no crash, no leak, no read
// past a buffer": a text the reader accepts writes back to a text that reads again to the
// same document.
#include "platform/camvyro/DocumentFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    camvyro::TEngine& engine = camvyro::TEngine::Instance();
    engine.Reset();
    camvyro::TEngineDocument& document = *engine.Document(engine.CreateDocument());
    const std::string text = std::string(camvyro::kDocumentFileHeader) + "\n" +
                             std::string(reinterpret_cast<const char*>(data), size);
    if (!camvyro::ReadDocumentText(engine, document, text)) return 0;
    const std::string written = camvyro::WriteDocumentText(document);
    camvyro::TEngineDocument& again = *engine.Document(engine.CreateDocument());
    if (!camvyro::ReadDocumentText(engine, again, written) || camvyro::WriteDocumentText(again) != written) {
        std::fprintf(stderr, "rule broken: a written document reads back the same\n");
        std::abort();
    }
    return 0;
}
