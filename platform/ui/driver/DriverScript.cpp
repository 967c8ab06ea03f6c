/*
 * Turns a text script into answers registered on a driver. LoadScript splits each line into tokens
 * and gathers the steps of the current form or file answer in a Pending, which the next header, a
 * message line or the end of the text flushes to the driver. Steps are checked while loading but
 * run later, when the driver calls the answer. The run functions therefore index their tokens
 * unchecked and depend on AddStep having refused bad lines.
 */
#include "platform/ui/driver/DriverScript.h"

#include "platform/ui/Exceptions.h"
#include "platform/ui/StringList.h"

#include <charconv>
#include <map>
#include <memory>
#include <vector>

namespace ui::driver {

namespace {

using Tokens = std::vector<std::string>;

[[noreturn]] void Fail(int32_t line, const std::string& message) {
    throw EDriverFailure("Script line " + std::to_string(line) + ": " + message);
}

// Tokens are copies, since the steps run after LoadScript and its lines are gone. A quote opens a
// quoted token only at the token's start; inside a bare word it is an ordinary character. A blank
// line gives no tokens, while "" gives one empty token.
Tokens Split(std::string_view line, int32_t number) {
    Tokens tokens;
    size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        std::string token;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '"') {
                    // The doubled quote is tested before the closing one: "a ""b""" gives a "b",
                    // where each pair adds one quote and the last one closes.
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        token += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                token += line[i++];
            }
            if (!closed) Fail(number, "a quote is not closed");
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') token += line[i++];
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// The whole token has to be a number that fits 32 bits: "-5" passes, while "12px", "+5", an empty
// token and 3000000000 fail.
int32_t Number(const std::string& token, int32_t line) {
    int32_t value = 0;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (ec != std::errc() || end != token.data() + token.size())
        Fail(line, "\"" + token + "\" is not a number");
    return value;
}

// The steps of a form answer: how many arguments each takes and what it does.
struct FormStep {
    // Counts the tokens after the verb, so s[1] is the first argument.
    size_t Arguments;
    void (*Run)(Form& f, const Tokens& s);
};
// One table serves both the check in AddStep and the run, so the two cannot disagree about a verb.
// The lambdas capture nothing because Run is a plain function pointer.
const std::map<std::string, FormStep>& FormSteps() {
    static const std::map<std::string, FormStep> steps{
        {"type", {2, [](Form& f, const Tokens& s) { f.type(s[1], s[2]); }}},
        {"hover", {1, [](Form& f, const Tokens& s) { f.hover(s[1]); }}},
        {"click", {1, [](Form& f, const Tokens& s) { f.click(s[1]); }}},
        {"dblclick", {1, [](Form& f, const Tokens& s) { f.doubleClick(s[1]); }}},
        {"rightclick", {1, [](Form& f, const Tokens& s) { f.rightClick(s[1]); }}},
        {"select", {2, [](Form& f, const Tokens& s) { f.select(s[1], s[2]); }}},
        {"focus", {1, [](Form& f, const Tokens& s) { f.focus(s[1]); }}},
        {"press", {1, [](Form& f, const Tokens& s) { f.press(s[1]); }}},
        {"menu", {1, [](Form& f, const Tokens& s) { f.chooseMenu(s[1]); }}},
        {"drag", {3, [](Form& f, const Tokens& s) { f.drag(s[1], std::stoi(s[2]), std::stoi(s[3])); }}},
        {"ok", {0, [](Form& f, const Tokens&) { f.ok(); }}},
        {"cancel", {0, [](Form& f, const Tokens&) { f.cancel(); }}},
        {"enter", {0, [](Form& f, const Tokens&) { f.enter(); }}},
        {"escape", {0, [](Form& f, const Tokens&) { f.escape(); }}},
        {"close", {0, [](Form& f, const Tokens&) { f.closeBox(); }}},
    };
    return steps;
}

void RunFormStep(Form& f, const Tokens& s) {
    FormSteps().at(s[0]).Run(f, s);
}

void RunFileStep(FileDialog& d, const Tokens& s) {
    if (s[0] == "choose")
        d.choose(Tokens(s.begin() + 1, s.end()));
    else if (s[0] == "filter")
        d.setFilterIndex(std::stoi(s[1]));
    else if (s[0] == "cancel")
        d.cancel();
}

struct Pending {
    enum Kind { None, FormAnswer, FileAnswer } Type = None;
    std::string Match;
    std::shared_ptr<std::vector<Tokens>> Steps;
};

// With Type None this only resets, so the first header needs no special case. The lambda shares
// ownership of the steps because p is cleared before the answer runs.
void Flush(TUserDriver& driver, Pending& p) {
    if (p.Type == Pending::FormAnswer)
        driver.answer(p.Match, [steps = p.Steps](Form& f) {
            for (const Tokens& s : *steps) RunFormStep(f, s);
        });
    if (p.Type == Pending::FileAnswer)
        driver.answerFile(p.Match, [steps = p.Steps](FileDialog& d) {
            for (const Tokens& s : *steps) RunFileStep(d, s);
        });
    p = Pending{};
}

void AddStep(Pending& p, Tokens tokens, int32_t line) {
    const std::string& verb = tokens[0];
    if (p.Type == Pending::None) Fail(line, "\"" + verb + "\" outside a form or file answer");
    if (p.Type == Pending::FormAnswer) {
        auto it = FormSteps().find(verb);
        if (it == FormSteps().end()) Fail(line, "unknown step \"" + verb + "\"");
        // The verb is a token too: "drag Panel 10 -5" has four tokens for three arguments.
        if (tokens.size() != it->second.Arguments + 1)
            Fail(line, "\"" + verb + "\" takes " + std::to_string(it->second.Arguments) + " argument(s)");
        // The values are dropped here and parsed again when the step runs; checking now reports a
        // bad number with its line.
        if (verb == "drag") {
            Number(tokens[2], line);
            Number(tokens[3], line);
        }
    } else {
        bool known = (verb == "choose" && tokens.size() >= 2) || (verb == "filter" && tokens.size() == 2) ||
                     (verb == "cancel" && tokens.size() == 1);
        if (!known) Fail(line, "unknown file dialog step \"" + verb + "\" or wrong arguments");
        if (verb == "filter") Number(tokens[1], line);
    }
    p.Steps->push_back(std::move(tokens));
}

} // namespace

// A failure partway leaves the answers already flushed registered, while the pending one is
// dropped.
void LoadScript(TUserDriver& driver, std::string_view text) {
    TStringList lines;
    lines.SetText(text);
    Pending pending;
    for (int32_t i = 0; i < lines.Count(); ++i) {
        int32_t number = i + 1;
        Tokens tokens = Split(lines[i], number);
        if (tokens.empty() || tokens[0].starts_with("#")) continue;
        const std::string& verb = tokens[0];
        if (verb == "form" || verb == "file") {
            if (tokens.size() != 2) Fail(number, "\"" + verb + "\" takes one match");
            Flush(driver, pending);
            pending.Type = verb == "form" ? Pending::FormAnswer : Pending::FileAnswer;
            pending.Match = tokens[1];
            pending.Steps = std::make_shared<std::vector<Tokens>>();
        } else if (verb == "message") {
            if (tokens.size() != 3) Fail(number, "\"message\" takes a text and a button");
            // Flushing first keeps the script's order, which decides between answers that match
            // the same form. It also ends the pending answer, so a step line right after a message
            // is refused.
            Flush(driver, pending);
            driver.answerMessage(tokens[1], tokens[2]);
        } else {
            AddStep(pending, std::move(tokens), number);
        }
    }
    Flush(driver, pending);
}

void LoadScriptFile(TUserDriver& driver, const std::string& fileName) {
    TStringList lines;
    lines.LoadFromFile(fileName);
    LoadScript(driver, lines.Text());
}

} // namespace ui::driver
