#pragma once
// The page that shows every picture with the form's caption and class name.
#include <string>
#include <vector>

namespace formshots {

struct TPictureRow {
    std::string FileName;  // beside the page
    std::string Caption;   // the form's caption
    std::string ClassName; // with the tab, "TAperturesDlg-Macros"
};

std::string IndexPage(const std::vector<TPictureRow>& rows);

} // namespace formshots
