/*
 * Builds a message box at run time and shows it modally. CreateHostMessageForm measures the text
 * and buttons through LayOutHostMessage, then creates the controls at the resulting rectangles;
 * HostMessageDlgPosHelp adds help, position and caption and returns the result of ShowModal.
 * HostMessageDlg and ShowErrorMessage are shorter ways into the same path. The form is owned by a
 * unique_ptr and is gone once the call returns.
 */
#include "host/HostMessageForm.h"

#include "host/HostClient.h"
#include "host/HostMessageLayout.h"
#include "host/ServerDialog.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"

#include <array>

namespace host {
namespace {

struct TButtonKind {
    const char* Name;
    const char* Caption;
    ui::TModalResult Result;
};
// Indexed by the button number that the layout reports, which is also the bit number in the set,
// so the order here must match the constants in HostMessageLayout.cpp: 0 is Yes, 2 is OK, 5 is
// Retry.
constexpr std::array<TButtonKind, kMessageButtonCount> kButtons{{
    {"Yes", "&Yes", ui::mrYes},
    {"No", "&No", ui::mrNo},
    {"OK", "OK", ui::mrOk},
    {"Cancel", "Cancel", ui::mrCancel},
    {"Abort", "&Abort", ui::mrAbort},
    {"Retry", "&Retry", ui::mrRetry},
    {"Ignore", "&Ignore", ui::mrIgnore},
    {"All", "All", ui::mrAll},
    {"NoToAll", "NoToAll", ui::mrNoToAll},
    {"YesToAll", "YesToAll", ui::mrYesToAll},
    {"Help", "&Help", ui::mrNone},
}};

// Only height, weight and face are carried over, so a font style other than bold does not affect
// the measuring.
gdi::TLogFont LogFontOf(const ui::TFont& font) {
    gdi::TLogFont logFont;
    logFont.lfHeight = font.Height();
    logFont.lfWeight = (font.Style() & ui::fsBold) ? gdi::FW_BOLD : gdi::FW_NORMAL;
    logFont.lfFaceName = font.Name();
    return logFont;
}

std::string DoubledAmpersands(const std::string& text) {
    std::string out;
    for (char c : text) {
        out.push_back(c);
        if (c == '&') out.push_back('&');
    }
    return out;
}

void AddButtons(THostMessageForm& form, const THostMessageLayout& layout) {
    for (const TMessageButtonPlace& place : layout.Buttons) {
        const TButtonKind& kind = kButtons[size_t(place.Button)];
        const win::TRect& r = place.Bounds;
        auto* button = form.add<ui::TButton>(kind.Name, {r.Left, r.Top, r.Width(), r.Height()}, kind.Result);
        button->SetCaption(kind.Caption);
        button->SetDefault(place.Button == layout.DefaultButton);
        button->SetCancel(place.Button == layout.CancelButton);
        // Help is the one entry with mrNone: it opens help instead of giving the box a result. The
        // handler holds the form by reference, so the button must not outlive it.
        if (kind.Result == ui::mrNone)
            button->OnClick = [&form](ui::TObject*) { ui::Application->HelpContext(form.HelpContext()); };
    }
}

} // namespace

THostMessageForm::THostMessageForm(ui::TComponent* owner) : ui::TMessageForm(owner) {}

void THostMessageForm::CreateParams(ui::TCreateParams& params) {
    ui::TMessageForm::CreateParams(params);
    if (win::HWND main = GetMainWindowHandle()) params.WndParent = main;
}

std::unique_ptr<THostMessageForm> CreateHostMessageForm(const std::string& text, ui::TMsgDlgType type,
                                                        ui::TMsgDlgButtons buttons) {
    auto form = std::make_unique<THostMessageForm>(nullptr);
    bool withIcon = type != ui::mtCustom;
    THostMessageLayout layout =
        LayOutHostMessage(text, withIcon, buttons.Bits(), LogFontOf(form->Font()), ui::Screen->Width());
    form->SetClientWidth(layout.ClientWidth);
    form->SetClientHeight(layout.ClientHeight);
    // Done after the client size is set, since Width() and Height() are the outer measures that
    // follow from it. On a screen 1920 wide, a form 400 wide gets left 960 - 200 = 760.
    form->SetBounds(ui::Screen->Width() / 2 - form->Width() / 2,
                    ui::Screen->Height() / 2 - form->Height() / 2, form->Width(), form->Height());
    form->SetCaption(ui::Application->Title());
    if (withIcon) {
        const win::TRect& r = layout.IconBounds;
        form->add<ui::TImage>("Image", {r.Left, r.Top, r.Width(), r.Height()});
    }
    const win::TRect& t = layout.TextBounds;
    auto* message = form->add<ui::TLabel>("Message", {t.Left, t.Top, t.Width(), t.Height()});
    // Measured above with the platform's font metrics; the label keeps that size.
    message->SetAutoSize(false);
    message->SetWordWrap(true);
    message->SetCaption(text);
    message->SetBounds(t.Left, t.Top, t.Width(), t.Height());
    AddButtons(*form, layout);
    return form;
}

ui::TModalResult HostMessageDlgPosHelp(const std::string& text, const std::string& caption,
                                       ui::TMsgDlgType type, ui::TMsgDlgButtons buttons, int32_t helpContext,
                                       int32_t left, int32_t top, const std::string& helpFile) {
    std::unique_ptr<THostMessageForm> form = CreateHostMessageForm(text, type, buttons);
    form->SetHelpContext(helpContext);
    form->SetHelpFile(helpFile);
    if (left >= 0) form->SetLeft(left);
    if (top >= 0) form->SetTop(top);
    // With only one coordinate given, the other keeps the screen centring from
    // CreateHostMessageForm.
    if (left < 0 && top < 0) CenterFormOnActiveMonitor(*form);
    form->SetCaption(caption);
    return form->ShowModal();
}

ui::TModalResult HostMessageDlg(const std::string& text, const std::string& caption, ui::TMsgDlgType type,
                                ui::TMsgDlgButtons buttons) {
    // The doubling is done here and not in HostMessageDlgPosHelp, whose callers have to double "&"
    // themselves: "R&D" must go in as "R&&D".
    return HostMessageDlgPosHelp(DoubledAmpersands(text), caption, type, buttons, -1, -1, -1, "");
}

void ShowErrorMessage(const std::string& text) {
    HostMessageDlg(text, kErrorCaption, ui::mtError, {ui::mbOK});
}

} // namespace host
