#pragma once
// One picture's worth of a form: the form while it is up, under its class name, with the tab
// (or wizard page) that is showing. A sink receives each one; the catalogue closes the form
// after the sink returns.
#include "platform/ui/Form.h"

#include <functional>
#include <string>

namespace formshots {

struct FormShot {
    std::string ClassName; // "TAperturesDlg"
    std::string Page;      // the caption of the tab shown, empty on a form without tabs
    ui::TCustomForm& Form;

    // "TAperturesDlg", or "TAperturesDlg-Macros" for one of its tabs: letters and digits only.
    std::string Name() const;
};

using TFormShotSink = std::function<void(const FormShot&)>;

} // namespace formshots
