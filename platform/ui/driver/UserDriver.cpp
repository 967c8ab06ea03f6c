/*
 * Stands in for the user whenever the program opens a modal form, a dialog or a pop-up menu. While
 * installed as the modal hook, the driver records what is shown, takes the first unused answer
 * that fits, marks it used and runs it on a handle, then checks that the answer finished its job.
 * Pop-up menus differ: PopupShown only remembers the menu, and chooseMenu acts on it later. Calls
 * can nest, since a step in one answer may open another form that comes back through the same hook
 * and the same list of answers.
 */
#include "platform/ui/driver/UserDriver.h"

#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/PopupMenu.h"

namespace ui::driver {

namespace {
// A caption "&Layer Setup" is matched by "layer setup". The caption counts only when the form has
// one.
bool FormMatches(const TCustomForm& form, std::string_view match) {
    return SameText(form.ClassName(), match) || SameText(form.Name(), match) ||
           (!form.Caption().empty() && SameText(StripHotkey(form.Caption()), StripHotkey(match)));
}

std::string DescribeShown(const TCustomForm& form) {
    auto* box = dynamic_cast<const TMessageForm*>(&form);
    if (!box) return "show " + form.Describe();
    std::string buttons;
    for (int32_t i = 0; i < box->ComponentCount(); ++i)
        if (auto* b = dynamic_cast<TButton*>(box->Components(i)))
            buttons += (buttons.empty() ? "" : " ") + b->Name();
    return "message '" + box->Caption() + "' \"" + box->Message() + "\" [" + buttons + "]";
}

// A message box is named by its text, which says what went wrong.
std::string DescribeUnanswered(const TCustomForm& form) {
    auto* box = dynamic_cast<const TMessageForm*>(&form);
    if (!box) return "No answer for the modal form " + form.Describe();
    return "No answer for the message '" + box->Caption() + "' \"" + box->Message() + "\"";
}
} // namespace

// Each driver puts back the hook it replaced, so nested drivers have to be freed in the reverse
// order of their creation.
TUserDriver::TUserDriver() {
    Previous_ = SetModalHook(this);
}

TUserDriver::~TUserDriver() {
    SetModalHook(Previous_);
}

void TUserDriver::answer(std::string match, TFormAnswer act) {
    Answers_.push_back(Answer{Answer::FormAnswer, std::move(match), std::move(act), {}, {}});
}

// Stored as a form action that clicks the button, so a message box runs through RunModal like
// other forms.
void TUserDriver::answerMessage(std::string textFragment, std::string button) {
    Answers_.push_back(Answer{
        Answer::MessageAnswer, std::move(textFragment), [button](Form& f) { f.click(button); }, {}, {}});
}

void TUserDriver::answerFile(std::string match, TFileAnswer act) {
    Answers_.push_back(Answer{Answer::FileAnswer, std::move(match), {}, std::move(act), {}});
}

void TUserDriver::answerFont(TFontAnswer act) {
    // The match text is only a label for unusedAnswers; RunFontDialog does not compare it.
    Answers_.push_back(Answer{Answer::FontAnswer, "font dialog", {}, {}, std::move(act)});
}

Form TUserDriver::on(TCustomForm& form) {
    return Form(*this, form);
}

std::vector<std::string> TUserDriver::unusedAnswers() const {
    std::vector<std::string> unused;
    for (const Answer& a : Answers_)
        if (!a.Used) unused.push_back(a.Match);
    return unused;
}

// The failure is stored and recorded before the throw, so it stays visible even if code between
// here and the caller catches the exception.
void TUserDriver::Fail(const std::string& message) {
    Failures_.push_back(message);
    Record("failed: " + message);
    throw EDriverFailure(message);
}

// Registration order alone decides: a form answer that fits a message box wins over a later
// message answer. The fragment is compared with case, so "delete" does not find "Delete the
// layer?".
TUserDriver::Answer* TUserDriver::FindFormAnswer(const TCustomForm& form) {
    auto* box = dynamic_cast<const TMessageForm*>(&form);
    for (Answer& a : Answers_) {
        if (a.Used) continue;
        if (a.Type == Answer::FormAnswer && FormMatches(form, a.Match)) return &a;
        if (a.Type == Answer::MessageAnswer && box && box->Message().find(a.Match) != std::string::npos)
            return &a;
    }
    return nullptr;
}

TUserDriver::Answer* TUserDriver::FindFileAnswer(const TOpenDialog& dialog) {
    for (Answer& a : Answers_) {
        if (a.Used || a.Type != Answer::FileAnswer) continue;
        // Unlike a form's caption, the title is compared as it stands, without stripping "&".
        if (SameText(dialog.ClassName(), a.Match) || SameText(dialog.Name(), a.Match) ||
            (!dialog.Title().empty() && SameText(dialog.Title(), a.Match)))
            return &a;
    }
    return nullptr;
}

void TUserDriver::RunModal(TCustomForm& form) {
    Record(DescribeShown(form));
    Answer* a = FindFormAnswer(form);
    if (!a) Fail(DescribeUnanswered(form));
    // Marked before it runs, because a step may open another form and re-enter RunModal, which
    // must not pick this answer again. It stays used if the answer throws.
    a->Used = true;
    Form handle(*this, form);
    a->ActOnForm(handle);
    if (!handle.closed()) Fail("The answer '" + a->Match + "' ended with " + form.Describe() + " still open");
}

bool TUserDriver::RunFileDialog(TOpenDialog& dialog) {
    Record("file dialog " + dialog.Kind() + " '" + dialog.Title() + "' filter \"" + dialog.Filter() + "\"");
    Answer* a = FindFileAnswer(dialog);
    if (!a)
        Fail("No answer for the " + dialog.Kind() + " dialog " + dialog.ClassName() + " '" + dialog.Title() +
             "'");
    a->Used = true;
    FileDialog handle(*this, dialog);
    a->ActOnFile(handle);
    if (!handle.answered()) Fail("The answer '" + a->Match + "' neither chose a file nor cancelled");
    // Cancelling counts as an answer too, and gives false here.
    return handle.chosen();
}

bool TUserDriver::RunFontDialog(TFontDialog& dialog) {
    Record("font dialog \"" + dialog.Font().Name() + "\"");
    Answer* a = nullptr;
    for (Answer& candidate : Answers_)
        if (!candidate.Used && candidate.Type == Answer::FontAnswer) {
            a = &candidate;
            break;
        }
    if (!a) Fail("No answer for the font dialog");
    a->Used = true;
    FontDialog handle(*this, dialog);
    a->ActOnFont(handle);
    if (!handle.answered()) Fail("The font answer neither chose a font nor cancelled");
    return handle.chosen();
}

void TUserDriver::PopupShown(TPopupMenu& menu, TPoint screenPoint) {
    Record("popup " + menu.Name() + " at " + std::to_string(screenPoint.X) + "," +
           std::to_string(screenPoint.Y));
    OpenPopup_ = &menu;
}

// Walks the path one caption at a time. For "Layers|Hide all" it looks up "Layers" from 0 to 6,
// then "Hide all" from 7 to 15, and stops at 16. Each level has to be visible and enabled, so a
// disabled parent blocks its sub-items. A failure leaves the menu open.
void TUserDriver::chooseMenu(std::string_view path) {
    TPopupMenu* menu = OpenPopup_;
    if (!menu) Fail("Cannot choose \"" + std::string(path) + "\": no pop-up menu is open");
    TMenuItem* item = menu->Items();
    size_t start = 0;
    // The test includes the end of the path, so an empty path or a trailing bar still looks up an
    // empty caption.
    while (start <= path.size()) {
        size_t bar = path.find('|', start);
        if (bar == std::string_view::npos) bar = path.size();
        std::string_view caption = path.substr(start, bar - start);
        TMenuItem* next = item->Find(caption);
        if (!next) Fail("No menu item \"" + std::string(caption) + "\" in " + menu->Name());
        if (!next->Visible() || !next->Enabled() || next->IsLine())
            Fail("Cannot choose menu item \"" + std::string(caption) + "\": it is " +
                 (next->IsLine()     ? "a separator"
                  : !next->Visible() ? "hidden"
                                     : "disabled"));
        item = next;
        start = bar + 1;
    }
    Record("choose menu \"" + std::string(path) + "\"");
    // Cleared before the click, because the click may show another pop-up menu, and clearing
    // afterwards would forget that one.
    OpenPopup_ = nullptr;
    Application->Dispatch(item, [item] { item->Click(); });
}

} // namespace ui::driver
