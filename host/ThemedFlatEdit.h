#pragma once
// What the server dialog's theme sets on the dialogs library's flat edit. The edit implements
// it, so the host themes the edit without knowing the dialogs library.
#include "platform/ui/UiTypes.h"

namespace host {

class IThemedFlatEdit {
public:
    virtual void SetFrameColor(ui::TColor color) = 0;
    virtual void SetBackgroundColor(ui::TColor color) = 0;
    virtual void SetTransparent(bool transparent) = 0;

protected:
    ~IThemedFlatEdit() = default;
};

} // namespace host
