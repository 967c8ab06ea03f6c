#include "tools/formshots/FormShowing.h"

#include "platform/ui/PageControl.h"
#include "platform/ui/driver/UserDriver.h"

#include <exception>
#include <vector>

namespace formshots {

namespace {

// The form's first page control, depth first, or nullptr.
ui::TPageControl* FindPageControl(const ui::TWinControl& parent) {
    for (int32_t i = 0; i < parent.ControlCount(); ++i) {
        ui::TControl* control = parent.Controls(i);
        if (auto* pages = dynamic_cast<ui::TPageControl*>(control)) return pages;
        if (auto* windowed = dynamic_cast<ui::TWinControl*>(control))
            if (ui::TPageControl* pages = FindPageControl(*windowed)) return pages;
    }
    return nullptr;
}

std::string WithoutAccelerators(const std::string& caption) {
    std::string text;
    for (const char c : caption)
        if (c != '&') text += c;
    return text;
}

// The pages a user can reach: those with a tab, or every page of a wizard, whose tabs are all
// hidden and whose buttons step through them.
std::vector<ui::TTabSheet*> ReachablePages(const ui::TPageControl& pages) {
    std::vector<ui::TTabSheet*> withTab, all;
    for (int32_t i = 0; i < pages.PageCount(); ++i) {
        all.push_back(pages.Pages(i));
        if (pages.Pages(i)->TabVisible()) withTab.push_back(pages.Pages(i));
    }
    return withTab.empty() ? all : withTab;
}

// Hands the form to the sink once per reachable page, then shows the page that was showing.
int32_t ShootPages(const std::string& className, ui::TCustomForm& form, const TFormShotSink& sink) {
    ui::TPageControl* pages = FindPageControl(form);
    if (!pages || pages->PageCount() == 0) {
        sink(FormShot{className, "", form});
        return 1;
    }
    ui::TTabSheet* shown = pages->ActivePage();
    int32_t shots = 0;
    for (ui::TTabSheet* page : ReachablePages(*pages)) {
        pages->SetActivePage(page);
        const std::string caption = WithoutAccelerators(page->Caption());
        sink(FormShot{className, caption.empty() ? page->Name() : caption, form});
        ++shots;
    }
    pages->SetActivePage(shown);
    return shots;
}

// Shoots the form of the entry while it is on the screen.
void ShootShown(const TFormEntry& entry, const TFormShotSink& sink, TShowOutcome& outcome) {
    if (ui::TCustomForm* form = TFormSession::FindForm(entry.ClassName))
        outcome.Shots += ShootPages(entry.ClassName, *form, sink);
    else
        outcome.Failure = entry.ClassName + " is not on the screen";
}

void ShowModal(TFormSession& session, const TFormEntry& entry, const TFormShotSink& sink,
               ui::driver::TUserDriver& driver, TShowOutcome& outcome) {
    driver.answer(entry.ClassName, [&](ui::driver::Form& form) {
        outcome.Shots += ShootPages(entry.ClassName, form.form(), sink);
        form.closeBox();
    });
    if (entry.Way == TFormEntry::kOpenedBy)
        driver.answer(entry.OpenedFrom, [&](ui::driver::Form& form) {
            entry.Open(form);
            if (!form.closed()) form.closeBox();
        });
    entry.Show(session);
}

void ShowModeless(TFormSession& session, const TFormEntry& entry, const TFormShotSink& sink,
                  TShowOutcome& outcome) {
    entry.Show(session);
    ShootShown(entry, sink, outcome);
    if (entry.Hide) entry.Hide(session);
}

// The form is shot the first time the engine serves the entry while the form works.
void ShowDuringWork(TFormSession& session, const TFormEntry& entry, const TFormShotSink& sink,
                    TShowOutcome& outcome) {
    bool shot = false;
    session.Engine().React(entry.EngineEntry, [&] {
        if (!shot) ShootShown(entry, sink, outcome);
        shot = true;
    });
    try {
        entry.Show(session);
    } catch (...) {
        session.Engine().ClearReactions();
        throw;
    }
    session.Engine().ClearReactions();
    if (!shot) outcome.Failure = entry.ClassName + " never asked the engine for " + entry.EngineEntry;
}

} // namespace

TShowOutcome ShowForm(TFormSession& session, const TFormEntry& entry, const TFormShotSink& sink) {
    TShowOutcome outcome;
    // A driver of its own, so an answer left unused by a form that did not come up cannot
    // act on the next one.
    ui::driver::TUserDriver driver;
    try {
        switch (entry.Way) {
        case TFormEntry::kModal:
        case TFormEntry::kOpenedBy:
            ShowModal(session, entry, sink, driver, outcome);
            break;
        case TFormEntry::kModeless:
            ShowModeless(session, entry, sink, outcome);
            break;
        case TFormEntry::kDuringWork:
            ShowDuringWork(session, entry, sink, outcome);
            break;
        }
    } catch (const std::exception& error) {
        outcome.Failure = error.what();
    }
    if (outcome.Failure.empty() && !driver.failures().empty()) outcome.Failure = driver.failures().front();
    if (outcome.Failure.empty() && outcome.Shots == 0) outcome.Failure = entry.ClassName + " did not come up";
    return outcome;
}

} // namespace formshots
