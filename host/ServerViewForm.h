#pragma once
// The base of forms shown inside platform views (the editor form, the workspace panel). It
// wants every key, and a key that reaches its own window goes to the platform's shortcuts.
#include "host/FormWithHelp.h"

namespace host {

class TServerViewForm : public TFormWithHelp {
public:
    using TFormWithHelp::TFormWithHelp;

protected:
    void WndProc(ui::TMessage& message) override;
};

// Offers a key to the platform's shortcut handling with the Alt, Shift and Ctrl states of
// now, and runs the shortcut it completes.
void OfferKeyToPlatform(uint16_t key);

} // namespace host
