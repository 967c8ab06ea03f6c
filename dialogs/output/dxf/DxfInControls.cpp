/*
 * Moves dialog settings between controls and the settings file by walking the text, flag and
 * choice rows of a TDxfInControls. The rows hold plain pointers, so the controls must exist
 * whenever Load or Store runs.
 */
#include "dialogs/output/dxf/DxfInControls.h"

#include "camdata/SettingsFile.h"
#include "dialogs/output/dxf/DxfKeywords.h"

namespace dialogs {
namespace {

void LoadChoice(const TDxfInChoice& c) {
    const int32_t value = SettingsFile().ReadInteger(kDxfInSection, c.Key, c.Default);
    // With two buttons, a stored 1 checks the second, while 2 or -1 gives Fallback, which is not
    // range-checked itself. The sign is tested first because -1 cast to size_t would be huge.
    const size_t checked = value >= 0 && size_t(value) < c.Buttons.size() ? size_t(value) : c.Fallback;
    for (ui::TRadioButton* button : c.Buttons) button->SetChecked(false);
    c.Buttons[checked]->SetChecked(true);
}

int32_t CheckedPosition(const TDxfInChoice& c) {
    for (size_t i = 0; i < c.Buttons.size(); ++i)
        if (c.Buttons[i]->Checked()) return int32_t(i);
    return 0;
}

} // namespace

void TDxfInControls::Load() const {
    for (const TDxfInText& t : Texts)
        t.Edit->SetText(SettingsFile().ReadString(kDxfInSection, t.Key, t.Default));
    for (const TDxfInFlag& f : Flags)
        f.Box->SetChecked(SettingsFile().ReadInteger(kDxfInSection, f.Key, f.Default) == 1);
    for (const TDxfInChoice& c : Choices) LoadChoice(c);
}

void TDxfInControls::Store() const {
    for (const TDxfInText& t : Texts) SettingsFile().WriteString(kDxfInSection, t.Key, t.Edit->Text());
    for (const TDxfInFlag& f : Flags)
        SettingsFile().WriteInteger(kDxfInSection, f.Key, f.Box->Checked() ? 1 : 0);
    for (const TDxfInChoice& c : Choices)
        SettingsFile().WriteInteger(kDxfInSection, c.Key, CheckedPosition(c));
}

} // namespace dialogs
