#pragma once
// Reads a Gerber or drill file into a document as one new layer, the read done in a child
// process: libgerbv ends its process on some files (a fatal error traps, a bad file can make it
// read past its buffers), and that must cost the file, not the session.
//
// The child imports the file into its copy of the document and sends back what the import
// changed, in the binary form of LayerChanges.h: the new layer, the aperture and tool slots that
// changed, the step-and-repeat entries and primitives it added. The parent's document is as it
// was when the child was made, so applying those records gives what importing in this process
// would have given. Each libgerbv message reaches the parent as it is logged, so the last one
// names what stopped a child that did not finish.
#include "platform/camvyro/Engine.h"

#include <string>
#include <string_view>

namespace camvyro {

struct TLayerImport {
    int32_t Layer = 0;   // the new layer, 0 when the file was not imported
    std::string Message; // why not: "<file>: could not be read: <why>"
};

// A read that runs away (libgerbv can loop or grow without end on a hostile file) is stopped
// after seconds.
inline constexpr unsigned kReadSeconds = 60;
TLayerImport ImportLayerFileIsolated(TEngine& engine, TEngineDocument& document, const std::string& path,
                                     unsigned seconds = kReadSeconds);

// The parent's half: applies the changes of an import as the child encodes them; false, with
// the document unchanged, when the bytes are not one whole encoding or bring a layer in use.
bool ApplyImportedLayer(TEngine& engine, TEngineDocument& document, std::string_view changes, int32_t& layer);

} // namespace camvyro
