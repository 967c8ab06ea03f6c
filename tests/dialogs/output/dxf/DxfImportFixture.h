#pragma once
// A DXF import dialog's world: the dialog tests' fixture with a drawing read.
#include "fixtures/DialogEngineTest.h"
#include "platform/ui/driver/StringGridActions.h"

#include <string>

inline const std::string kDxfFixtures = PROJECT_SOURCE_ROOT "/tests/fixtures/dxf/";

class DxfImportTest : public DialogUserTest {
protected:
    void ReadDrawing(const std::string& name) {
        ASSERT_EQ(Control().ReadDxfDrawing(kDxfFixtures + name), "");
    }
};
