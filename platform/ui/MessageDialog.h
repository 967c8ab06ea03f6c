#pragma once
// The platform's message dialogs: a modal form with an icon ("Image"), the text ("Message",
// a word-wrapping label) and one button per member of the set, named and captioned as the
// platform does ("Yes" "&Yes", "No" "&No", "OK" "OK", "Cancel" "Cancel", "Abort" "&Abort",
// "Retry" "&Retry", "Ignore" "&Ignore", "All" "&All", "NoToAll" "N&o to All",
// "YesToAll" "Yes to &All", "Help" "&Help"), each giving its modal result.
// - Default button: OK when in the set, else Yes, else Retry. Cancel button: Cancel when in
//   the set, else No, else OK.
// - Captions by kind: "Warning", "Error", "Information", "Confirm"; a custom one takes the
//   application title. The form is centred on the screen.
// - Every box goes through the modal loop, so the user driver answers it like any form.
#include "platform/ui/Form.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace ui {

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp
};

class TMsgDlgButtons {
public:
    constexpr TMsgDlgButtons() = default;
    constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons) {
        for (TMsgDlgBtn b : buttons) Bits_ |= 1u << b;
    }
    constexpr bool Contains(TMsgDlgBtn b) const { return (Bits_ >> b) & 1u; }
    constexpr uint32_t Bits() const { return Bits_; }
    static constexpr TMsgDlgButtons FromBits(uint32_t bits) {
        TMsgDlgButtons set;
        set.Bits_ = bits & 0x7FFu;
        return set;
    }

private:
    uint32_t Bits_ = 0;
};

inline constexpr TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline constexpr TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline constexpr TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};

class TMessageForm : public TForm {
public:
    explicit TMessageForm(TComponent* owner);
    TMsgDlgType DialogType() const { return Type_; }
    // The text the box shows.
    std::string Message() const;

private:
    friend std::unique_ptr<TMessageForm> CreateMessageDialog(const std::string&, TMsgDlgType, TMsgDlgButtons);
    TMsgDlgType Type_ = mtCustom;
};

std::unique_ptr<TMessageForm> CreateMessageDialog(const std::string& message, TMsgDlgType type,
                                                  TMsgDlgButtons buttons);
TModalResult MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons,
                        int32_t helpContext);
// x and y place the box when 0 or more; -1 keeps it centred.
TModalResult MessageDlgPos(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons,
                           int32_t helpContext, int32_t x, int32_t y);
// A box with a caption of the caller's (the application's error box).
TModalResult MessageDlgCaption(const std::string& message, const std::string& caption, TMsgDlgType type,
                               TMsgDlgButtons buttons, int32_t helpContext);
void ShowMessage(const std::string& message);
// Runs on every message box just before it is shown (a library may place it); answers the
// previous one. Empty: none.
using TMessageDialogHook = std::function<void(TMessageForm& box)>;
TMessageDialogHook SetMessageDialogHook(TMessageDialogHook hook);

} // namespace ui
