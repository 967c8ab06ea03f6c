#pragma once
// The commands that hand the engine one or two text parameters after its window.
#include "server/CommandParameters.h"
#include "server/PlotwiseDocumentOperations.h"

namespace plotwise {

using TTextEntry = void (*)(int32_t window, char* text);
using TTwoTextEntry = void (*)(int32_t window, char* first, char* second);

inline void CallWithTextParameter(TPlotwiseDocumentOperations& document, const char* parameters,
                                  const char* name, TTextEntry entry) {
    document.FocusEditorView();
    TCommandText text(TextParameter(parameters, name));
    entry(document.EngineWindowHandle(), text.data());
}

// The same for a text that names a file or folder (PathParameter).
inline void CallWithPathParameter(TPlotwiseDocumentOperations& document, const char* parameters,
                                  const char* name, TTextEntry entry) {
    document.FocusEditorView();
    TCommandText text(PathParameter(parameters, name));
    entry(document.EngineWindowHandle(), text.data());
}

enum class TFirstText { Text, Folder };

// A first text that names a folder ends in a backslash, and the second then names files in it.
inline void CallWithTwoTextParameters(TPlotwiseDocumentOperations& document, const char* parameters,
                                      TFirstText kind, const char* first, const char* second,
                                      TTwoTextEntry entry) {
    document.FocusEditorView();
    const bool paths = kind == TFirstText::Folder;
    TCommandText firstText(paths ? FolderParameter(parameters, first, document.DocumentFileName())
                                 : TextParameter(parameters, first));
    TCommandText secondText(paths ? PathParameter(parameters, second) : TextParameter(parameters, second));
    entry(document.EngineWindowHandle(), firstText.data(), secondText.data());
}

} // namespace plotwise
