#pragma once
// The user driver: answers for modal forms, message boxes, file and font dialogs, registered in
// order and run when the form enters its modal loop, acting on it as a user would (through
// the form's messages, so every event and validation runs as for a person).
//
// - An answer matches a form by its class name, its component name or its caption without
//   "&" (ASCII case ignored); answerMessage matches a message box whose text holds a
//   fragment. The first unused matching answer runs, once.
// - A modal form (or file dialog) with no answer fails at once: EDriverFailure naming it,
//   also kept in Failures(). So does an answer that ends with the form still open.
// - Clicks, typing and choices are refused (EDriverFailure) on a control that is hidden or
//   disabled (itself or a parent), or a menu item that is hidden, disabled or a separator.
// - Everything done and every form, box, dialog and pop-up menu shown goes to the
//   transcript.
// - Installing a driver makes it the hook of the process (ModalHook.h) until it is freed.
#include "platform/ui/ModalHook.h"
#include "platform/ui/driver/DriverForm.h"
#include "platform/ui/driver/Transcript.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace ui::driver {

using TFormAnswer = std::function<void(Form&)>;
using TFileAnswer = std::function<void(FileDialog&)>;
using TFontAnswer = std::function<void(FontDialog&)>;

class TUserDriver : public TModalHook {
public:
    TUserDriver();
    ~TUserDriver() override;
    TUserDriver(const TUserDriver&) = delete;
    TUserDriver& operator=(const TUserDriver&) = delete;

    void answer(std::string match, TFormAnswer act);
    // A message box whose text holds the fragment: the button of that name or caption is clicked.
    void answerMessage(std::string textFragment, std::string button);
    void answerFile(std::string match, TFileAnswer act);
    // The next font dialog shown (a font dialog has no name or caption to match).
    void answerFont(TFontAnswer act);

    // Acts on a form that is shown without a modal loop.
    Form on(TCustomForm& form);
    // Chooses an item of the pop-up menu that is open ("Layers|Hide all" for a sub-item).
    void chooseMenu(std::string_view path);

    const TTranscript& transcript() const { return Transcript_; }
    TTranscript& transcript() { return Transcript_; }
    const std::vector<std::string>& failures() const { return Failures_; }
    // The matches of the answers that were never used, in order.
    std::vector<std::string> unusedAnswers() const;

    void RunModal(TCustomForm& form) override;
    bool RunFileDialog(TOpenDialog& dialog) override;
    bool RunFontDialog(TFontDialog& dialog) override;
    void PopupShown(TPopupMenu& menu, TPoint screenPoint) override;

    // For the form handles: recording, failing and the open pop-up menu.
    void Record(std::string line) { Transcript_.Add(std::move(line)); }
    [[noreturn]] void Fail(const std::string& message);
    TPopupMenu* OpenPopup() const { return OpenPopup_; }
    void ClosePopup() { OpenPopup_ = nullptr; }

private:
    struct Answer {
        enum Kind { FormAnswer, MessageAnswer, FileAnswer, FontAnswer } Type;
        std::string Match;
        TFormAnswer ActOnForm;
        TFileAnswer ActOnFile;
        TFontAnswer ActOnFont;
        bool Used = false;
    };
    // A deque: an answer running may add answers (a form's answer that queues the file dialog
    // its button opens) without moving the one running.
    std::deque<Answer> Answers_;
    TTranscript Transcript_;
    std::vector<std::string> Failures_;
    TPopupMenu* OpenPopup_ = nullptr;
    TModalHook* Previous_ = nullptr;

    Answer* FindFormAnswer(const TCustomForm& form);
    Answer* FindFileAnswer(const TOpenDialog& dialog);
};

} // namespace ui::driver
