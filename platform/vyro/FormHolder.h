#pragma once
// The host's holder of an external form: the window a view's form is parented to.
#include "platform/win/InterfacedObject.h"
#include "sdk/ClientInterfaces.h"

namespace vyro {

class TFormHolder : public win::TImplementing<win::TInterfacedObject, host::IExternalFormHolder> {
public:
    explicit TFormHolder(win::HWND parentWindow) : ParentWindow_(parentWindow) {}
    win::HWND GetParentWindowHandle() override { return ParentWindow_; }

private:
    win::HWND ParentWindow_;
};

} // namespace vyro
