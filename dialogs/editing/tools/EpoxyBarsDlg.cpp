/*
 * Supplies the captions, settings keys and size choices that make the shared flash conversion
 * dialog the epoxy bar one.
 */
#include "dialogs/editing/tools/EpoxyBarsDlg.h"

namespace dialogs {
namespace {

// Must stay above kEpoxyBars, which copies it twice during static initialisation.
const std::vector<const char*> kGapItems{"10", "25", "33", "40", "50", "60", "70", "80", "90", "100"};
const TFlashConversionKind kEpoxyBars{
    "Add Epoxy Bars",
    "Epoxy",
    " &Gap Factor ",
    {"Width (10-100%)", "Wide", "50", kGapItems, 9, 100},
    {"Height (10-100%)", "Length", "100", kGapItems, 9, 100},
    false,
    "Select Layer",
    "Flash &Tolerance",
};

} // namespace

TEpoxyBarsDlg::TEpoxyBarsDlg() : TFlashConversionDlg(kEpoxyBars) {
    SetClientWidth(316);
    SetClientHeight(241);
}

} // namespace dialogs
