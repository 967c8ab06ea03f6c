#pragma once
// Epoxy bars added to flashes, with a gap factor of width and height percentages; kept in
// [Epoxy].
#include "dialogs/editing/tools/FlashConversionDlg.h"

namespace dialogs {

class TEpoxyBarsDlg : public TFlashConversionDlg {
public:
    TEpoxyBarsDlg();
};

} // namespace dialogs
