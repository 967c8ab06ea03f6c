#pragma once
// The commands that hand the engine one text parameter after its window.
#include "server/CommandParameters.h"
#include "server/PlotwiseDocumentOperations.h"

using TTextEntry = void (*)(int32_t window, char* text);

inline void CallWithTextParameter(TPlotwiseDocumentOperations& document, const char* parameters,
                                  const char* name, TTextEntry entry) {
    document.FocusEditorView();
    TCommandText text(TextParameter(parameters, name));
    entry(document.EngineWindowHandle(), text.data());
}
