#pragma once
// The class library's folder choice: a modal dialog ("Select Directory") with the folder in
// an edit box, OK and Cancel. It has no folder creation, no prompt and no help button. The
// user driver answers it like any modal form (class TSelectDirDlg, edit DirEdit, OKBtn,
// CancelBtn).
#include "platform/ui/Form.h"

#include <string>

namespace ui {

class TEdit;

class TSelectDirDlg : public TForm {
public:
    explicit TSelectDirDlg(TComponent* owner);

    TEdit* DirEdit;
};

// Shows the dialog starting in directory (the current folder when empty). On OK answers true
// with the folder in directory; on Cancel answers false and leaves it as it was.
bool SelectDirectory(std::string& directory);

} // namespace ui
