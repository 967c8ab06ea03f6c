#pragma once
// Shows one catalogue entry and hands the form to a sink while it is up: once per tab (or
// wizard page) when it has a page control, once otherwise. The form is then closed by its
// close box, as a user cancels, so nothing it would store on OK is stored.
#include "tools/formshots/FormCatalogue.h"
#include "tools/formshots/FormShot.h"

#include <string>

namespace formshots {

struct TShowOutcome {
    int32_t Shots = 0;   // how many times the sink received the form
    std::string Failure; // why the form did not come up or close as it should, empty when it did

    bool Succeeded() const { return Shots > 0 && Failure.empty(); }
};

TShowOutcome ShowForm(TFormSession& session, const TFormEntry& entry, const TFormShotSink& sink);

} // namespace formshots
