/*
 * Builds message boxes at run time and shows them modally. CreateMessageDialog measures the
 * message, sizes and centres the form around it, then adds the icon, label and buttons. The public
 * functions adjust caption, help context or position on the finished form and pass it to ShowBox,
 * which runs the hook, if one is set, before ShowModal. The button pressed decides the result.
 */
#include "platform/ui/MessageDialog.h"

#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextMeasure.h"
#include "platform/win/MathRules.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ui {

namespace {
struct ButtonKind {
    const char* Name;
    const char* Caption;
    TModalResult Result;
};
// Indexed by TMsgDlgBtn, so the rows must keep that enum's order. Help carries mrNone, so pressing
// it leaves the box open.
constexpr std::array<ButtonKind, 11> kButtons{{
    {"Yes", "&Yes", mrYes},
    {"No", "&No", mrNo},
    {"OK", "OK", mrOk},
    {"Cancel", "Cancel", mrCancel},
    {"Abort", "&Abort", mrAbort},
    {"Retry", "&Retry", mrRetry},
    {"Ignore", "&Ignore", mrIgnore},
    {"All", "&All", mrAll},
    {"NoToAll", "N&o to All", mrNoToAll},
    {"YesToAll", "Yes to &All", mrYesToAll},
    {"Help", "&Help", mrNone},
}};
// Indexed by TMsgDlgType and bound to its order; mtCustom takes the application's title instead.
constexpr std::array<const char*, 5> kCaptions{"Warning", "Error", "Information", "Confirm", ""};
constexpr int32_t kIconSize = 32;

using win::MulDiv;

// Prefers OK, then Yes. When the set lacks Retry as well, no button becomes the default.
TMsgDlgBtn DefaultOf(TMsgDlgButtons b) {
    return b.Contains(mbOK) ? mbOK : b.Contains(mbYes) ? mbYes : mbRetry;
}
TMsgDlgBtn CancelOf(TMsgDlgButtons b) {
    // A box with just OK gets it as both default and cancel button.
    return b.Contains(mbCancel) ? mbCancel : b.Contains(mbNo) ? mbNo : mbOK;
}
} // namespace

TMessageForm::TMessageForm(TComponent* owner) : TForm(owner) {
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
}

std::string TMessageForm::Message() const {
    // Relies on the name that CreateMessageDialog gives the label; without it the answer is empty.
    auto* label = dynamic_cast<TLabel*>(FindComponent("Message"));
    return label ? label->Caption() : std::string();
}

std::unique_ptr<TMessageForm> CreateMessageDialog(const std::string& message, TMsgDlgType type,
                                                  TMsgDlgButtons buttons) {
    // With no owner component, the unique_ptr alone decides the form's lifetime.
    auto form = std::make_unique<TMessageForm>(nullptr);
    form->Type_ = type;
    TSize average = TextExtent(form->Font(), "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Layout is in dialog units, a quarter of the average letter width and an eighth of the
    // height, so it grows with the font. A letter width of 6 makes buttons 50 * 6 / 4 = 75 wide.
    int32_t cw = average.cx / 52, ch = average.cy;
    int32_t hMargin = MulDiv(8, cw, 4), vMargin = MulDiv(8, ch, 8);
    int32_t hSpacing = MulDiv(10, cw, 4), vSpacing = MulDiv(10, ch, 8);
    int32_t buttonWidth = MulDiv(50, cw, 4), buttonHeight = MulDiv(14, ch, 8);
    int32_t buttonSpacing = MulDiv(4, cw, 4);

    // Long messages wrap at half the screen's width.
    TSize text = WrappedTextExtent(form->Font(), message, Screen->Width() / 2);
    bool icon = type != mtCustom;
    int32_t contentWidth = text.cx + (icon ? hSpacing + kIconSize : 0);
    int32_t contentHeight = icon ? std::max(text.cy, kIconSize) : text.cy;
    int32_t count = 0;
    for (size_t i = 0; i < kButtons.size(); ++i) count += buttons.Contains(TMsgDlgBtn(i));
    // Three buttons of 75 with gaps of 6 take 225 + 12 = 237. The test for none avoids a negative
    // width from the missing gap.
    int32_t groupWidth = count ? count * buttonWidth + (count - 1) * buttonSpacing : 0;
    form->SetClientWidth(std::max(contentWidth, groupWidth) + 2 * hMargin);
    form->SetClientHeight(buttonHeight + contentHeight + vSpacing + 2 * vMargin);
    // Must follow the client size, which determines the outer width and height used here.
    form->SetLeft(Screen->Width() / 2 - form->Width() / 2);
    form->SetTop(Screen->Height() / 2 - form->Height() / 2);
    form->SetCaption(type == mtCustom ? Application->Title() : kCaptions[type]);

    if (icon) form->add<TImage>("Image", {hMargin, vMargin, kIconSize, kIconSize});
    auto* label = form->add<TLabel>("Message",
                                    {hMargin + (icon ? hSpacing + kIconSize : 0), vMargin, text.cx, text.cy});
    // Turned off before the caption is set, or the label would refit itself and lose the measured
    // bounds.
    label->SetAutoSize(false);
    label->SetWordWrap(true);
    label->SetCaption(message);

    // The button row is centred even when the message is wider.
    int32_t left = (form->ClientWidth() - groupWidth) / 2;
    int32_t top = vMargin + contentHeight + vSpacing;
    for (size_t i = 0; i < kButtons.size(); ++i) {
        TMsgDlgBtn kind = TMsgDlgBtn(i);
        if (!buttons.Contains(kind)) continue;
        auto* button =
            form->add<TButton>(kButtons[i].Name, {left, top, buttonWidth, buttonHeight}, kButtons[i].Result);
        button->SetCaption(kButtons[i].Caption);
        button->SetDefault(kind == DefaultOf(buttons));
        button->SetCancel(kind == CancelOf(buttons));
        if (kind == mbHelp) {
            TMessageForm* owner = form.get();
            // The help context is read at the click, because callers set it after the form is
            // built.
            button->OnClick = [owner](TObject*) { Application->HelpContext(owner->HelpContext()); };
        }
        left += buttonWidth + buttonSpacing;
    }
    return form;
}

namespace {
TMessageDialogHook& BeforeShow() {
    // Allocated once and never deleted, so it stays usable while other statics are destroyed.
    static auto* hook = new TMessageDialogHook();
    return *hook;
}

TModalResult ShowBox(TMessageForm& box) {
    // Runs after all adjustments, so the hook gets the box as it will be shown.
    if (BeforeShow()) BeforeShow()(box);
    return box.ShowModal();
}
} // namespace

TMessageDialogHook SetMessageDialogHook(TMessageDialogHook hook) {
    // Returns the previous hook so that a caller can put it back.
    return std::exchange(BeforeShow(), std::move(hook));
}

TModalResult MessageDlgPos(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons,
                           int32_t helpContext, int32_t x, int32_t y) {
    auto form = CreateMessageDialog(message, type, buttons);
    form->SetHelpContext(helpContext);
    // A negative coordinate keeps the centred position on that axis; 0 is a real position.
    if (x >= 0) form->SetLeft(x);
    if (y >= 0) form->SetTop(y);
    return ShowBox(*form);
}

TModalResult MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons,
                        int32_t helpContext) {
    return MessageDlgPos(message, type, buttons, helpContext, -1, -1);
}

TModalResult MessageDlgCaption(const std::string& message, const std::string& caption, TMsgDlgType type,
                               TMsgDlgButtons buttons, int32_t helpContext) {
    auto form = CreateMessageDialog(message, type, buttons);
    // Replaces the caption chosen from the type.
    form->SetCaption(caption);
    form->SetHelpContext(helpContext);
    return ShowBox(*form);
}

void ShowMessage(const std::string& message) {
    MessageDlgCaption(message, Application->Title(), mtCustom, {mbOK}, 0);
}

} // namespace ui
