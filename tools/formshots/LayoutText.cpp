// The text rule: each text a control shows fits the room the control leaves for it, laid out
// as the control draws it (DrawText's format, the fixed font metrics). The rooms follow the
// controls' painting: a button's raised edge, a check box's box and gap, a group box's
// caption inset and frame, a tab's padding, a column header's edge and indent.
#include "tools/formshots/LayoutChecks.h"
#include "tools/formshots/LayoutTree.h"

#include "platform/gdi/FontMetrics.h"
#include "platform/gdi/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/TextMeasure.h"
#include "platform/ui/packs/TreeList.h"

#include <algorithm>

namespace formshots {

namespace {

using gdi::DT_CENTER;
using gdi::DT_NOPREFIX;
using gdi::DT_SINGLELINE;
using gdi::DT_VCENTER;
using gdi::DT_WORDBREAK;

constexpr int32_t kEdge = 2;          // a raised or sunken edge
constexpr int32_t kCheckRoom = 17;    // a check box's (or radio button's) box and the gap after it
constexpr int32_t kGroupIndent = 8;   // where a group box's caption starts
constexpr int32_t kGroupGap = 2;      // the blank a group box's caption keeps before the frame
constexpr int32_t kTabPadding = 6;    // a tab's room on each side of its caption
constexpr int32_t kHeaderIndent = 2;  // a column header's caption indent
constexpr int32_t kCaptionIndent = 4; // a form's caption indent in its title bar

struct TTextBox {
    std::string What; // "caption", "tab 'Macros'", "column 'Layer'"
    std::string Text;
    ui::UINT Format;
    ui::TRect Room;
};
using TTextBoxes = std::vector<TTextBox>;

ui::TRect Inset(ui::TRect r, int32_t by) {
    return win::Rect(r.Left + by, r.Top + by, r.Right - by, r.Bottom - by);
}

ui::TRect WholeOf(const ui::TControl& c) {
    return win::Rect(0, 0, c.Width(), c.Height());
}

TTextBoxes ButtonText(const ui::TControl& c) {
    return {{"caption", c.Caption(), DT_CENTER | DT_VCENTER | DT_SINGLELINE, Inset(WholeOf(c), kEdge)}};
}

TTextBoxes SpeedButtonText(const ui::TControl& c) {
    const auto& button = static_cast<const ui::TSpeedButton&>(c);
    const int32_t edge = button.Flat() && !button.Down() ? 0 : kEdge;
    return {{"caption", c.Caption(), DT_CENTER | DT_VCENTER | DT_SINGLELINE, Inset(WholeOf(c), edge)}};
}

TTextBoxes CheckText(const ui::TControl& c) {
    return {{"caption", c.Caption(), DT_VCENTER | DT_SINGLELINE,
             win::Rect(kCheckRoom, 0, c.Width(), c.Height())}};
}

TTextBoxes GroupText(const ui::TControl& c) {
    const int32_t right = c.Width() - kEdge - kGroupGap;
    return {
        {"caption", c.Caption(), DT_SINGLELINE, win::Rect(kGroupIndent, 0, right, ui::TextHeight(c.Font()))}};
}

TTextBoxes PanelText(const ui::TControl& c) {
    const auto& panel = static_cast<const ui::TPanel&>(c);
    return {{"caption", c.Caption(), DT_VCENTER | DT_SINGLELINE, PlacementArea(panel)}};
}

TTextBoxes LabelText(const ui::TControl& c) {
    const auto& label = static_cast<const ui::TLabel&>(c);
    const ui::UINT format = (label.WordWrap() ? DT_WORDBREAK : 0) | (label.ShowAccelChar() ? 0 : DT_NOPREFIX);
    return {{"text", c.Caption(), format, WholeOf(c)}};
}

std::vector<std::string> TabCaptions(const ui::TTabControl& tabs) {
    std::vector<std::string> captions;
    if (const auto* pages = dynamic_cast<const ui::TPageControl*>(&tabs)) {
        for (int32_t i = 0; i < pages->PageCount(); ++i)
            if (pages->Pages(i)->TabVisible()) captions.push_back(pages->Pages(i)->Caption());
    } else {
        for (int32_t i = 0; i < tabs.Tabs().Count(); ++i) captions.push_back(tabs.Tabs()[i]);
    }
    return captions;
}

// One row of tabs from the left, each as wide as its caption and its padding; the part of a
// tab past the control's edge is cut off.
TTextBoxes TabTexts(const ui::TControl& c) {
    const auto& tabs = static_cast<const ui::TTabControl&>(c);
    if (tabs.MultiLine()) return {};
    const int32_t row = ui::TextHeight(c.Font()) + 8;
    TTextBoxes boxes;
    int32_t left = kEdge;
    for (const std::string& caption : TabCaptions(tabs)) {
        const int32_t width = ui::TextExtent(c.Font(), caption).cx + 2 * kTabPadding;
        const int32_t right = std::min(left + width, c.Width());
        boxes.push_back({"tab '" + caption + "'", caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                         win::Rect(left + kTabPadding, 0, right - kTabPadding, row - kEdge)});
        left += width;
    }
    return boxes;
}

TTextBoxes ColumnTexts(const ui::TControl& c) {
    const auto& list = static_cast<const ui::packs::TdxTreeList&>(c);
    if (list.Metrics.HeaderHeight <= 0) return {};
    TTextBoxes boxes;
    for (int32_t column = 0; column < list.ColumnCount(); ++column) {
        ui::TRect room = Inset(list.HeaderRect(column), kEdge);
        room.Left += kHeaderIndent;
        const std::string& caption = list.Columns(column).Caption;
        boxes.push_back(
            {"column '" + caption + "'", caption, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, room});
    }
    return boxes;
}

template <class T> bool Is(const ui::TControl& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
}

struct TTextKind {
    bool (*Matches)(const ui::TControl&);
    TTextBoxes (*Texts)(const ui::TControl&);
};

// The first row a control matches says where its texts go; controls of no row show no text
// of their own (an edit's or a list's text is the user's data).
constexpr TTextKind kTextKinds[] = {
    {Is<ui::TButton>, ButtonText},
    {Is<ui::TSpeedButton>, SpeedButtonText},
    {Is<ui::TCheckBox>, CheckText},
    {Is<ui::TRadioButton>, CheckText},
    {Is<ui::TGroupBox>, GroupText},
    {Is<ui::TPanel>, PanelText},
    {Is<ui::TLabel>, LabelText},
    {Is<ui::TTabControl>, TabTexts},
    {Is<ui::packs::TdxTreeList>, ColumnTexts},
};

TTextBoxes TextsOf(const ui::TControl& c) {
    for (const TTextKind& kind : kTextKinds)
        if (kind.Matches(c)) return kind.Texts(c);
    return {};
}

// The form's caption in its title bar, after the frame.
TTextBoxes FormCaption(const ui::TCustomForm& form) {
    const ui::TPoint offset = form.ClientOffset();
    const int32_t frame = offset.X;
    if (offset.Y <= frame) return {};
    return {{"caption", form.Caption(), DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX,
             win::Rect(frame + kCaptionIndent, frame, form.Width() - frame, offset.Y)}};
}

ui::TSize Needed(const TTextBox& box, const ui::TFont& font) {
    const gdi::TLogFont logFont = ui::LogFontOf(font);
    const std::vector<gdi::TextLine> lines = gdi::LayoutText(box.Text, logFont, box.Format, box.Room.Width());
    int32_t widest = 0;
    for (const gdi::TextLine& line : lines) widest = std::max(widest, line.Width);
    return {widest, int32_t(lines.size()) * gdi::FontTextMetric(logFont).tmHeight};
}

std::string DescribeSize(ui::TSize size) {
    return std::to_string(size.cx) + "x" + std::to_string(size.cy);
}

void CheckTexts(TLayoutFindings& findings, const ui::TControl& control, const TTextBoxes& boxes) {
    for (const TTextBox& box : boxes) {
        if (box.Text.empty()) continue;
        const ui::TSize needed = Needed(box, control.Font());
        const ui::TSize room{std::max(0, box.Room.Width()), std::max(0, box.Room.Height())};
        if (needed.cx <= room.cx && needed.cy <= room.cy) continue;
        findings.Add(TLayoutRule::Text, control,
                     DescribeControl(control) + ": " + box.What + " \"" + box.Text + "\" needs " +
                         DescribeSize(needed) + ", has " + DescribeSize(room));
    }
}

} // namespace

void CheckText(TLayoutFindings& findings) {
    CheckTexts(findings, findings.Form(), FormCaption(findings.Form()));
    ForEachControl(findings.Form(),
                   [&](const ui::TControl& control) { CheckTexts(findings, control, TextsOf(control)); });
}

} // namespace formshots
