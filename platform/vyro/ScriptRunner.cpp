/*
 * Reads a session script line by line and turns each step into calls on the host. Run collects
 * answer lines in Answers_ and hands them over just before the next other step, which goes through
 * RunStep and RunLine to the method for its first word. Those methods return false and fill in a
 * reason, to which Run adds the script name, line number and echoed text. After each step that
 * succeeds the host idles; at the end of the script, answers still unused make the run fail.
 */
#include "platform/vyro/ScriptRunner.h"

#include "platform/win/AsciiCase.h"
#include "sdk/ParameterList.h"

#include <exception>
#include <filesystem>
#include <vector>

namespace vyro {
namespace {

struct TWords {
    std::string_view First;
    std::string_view Rest;
};

// The first word of a line and the rest, both without surrounding blanks.
TWords SplitFirstWord(std::string_view line) {
    line = win::TrimBlanks(line);
    size_t end = line.find_first_of(" \t");
    if (end == std::string_view::npos) return {line, {}};
    return {line.substr(0, end), win::TrimBlanks(line.substr(end))};
}

bool IsProcessName(std::string_view word) {
    return word.find(':') != std::string_view::npos;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr size_t kEchoLimit = 200;

// A line as the log and the messages show it: a long one is cut, with its length named.
std::string Echo(std::string_view step) {
    if (step.size() <= kEchoLimit) return std::string(step);
    // A step of 250 bytes becomes its first 200 followed by "... (250 characters)". The count is
    // of bytes, so a UTF-8 letter outside ASCII counts more than once.
    return std::string(step.substr(0, kEchoLimit)) + "... (" + std::to_string(step.size()) + " characters)";
}

} // namespace

TScriptRunner::TScriptRunner(TVyroHost& host, std::string baseFolder)
    : Host_(host), BaseFolder_(std::move(baseFolder)) {}

bool TScriptRunner::Run(std::istream& script, std::string_view scriptName, std::string& error) {
    std::string line;
    // The first line of the current group of answers, so that a failure in handing them over is
    // reported where the group began.
    TScriptLine answersAt;
    std::string reason;
    // Captures reason by reference and reads it when called, so reason must be set before each
    // call.
    auto fail = [&](const TScriptLine& at) {
        error = std::string(scriptName) + ":" + std::to_string(at.Number) + ": " + at.Text + ": " + reason;
        return false;
    };
    for (int number = 1; std::getline(script, line); ++number) {
        // getline takes off only the line feed; a script with CRLF line ends still has its
        // carriage return here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Done before the line is examined, since the mark would otherwise hide a "#" or become
        // part of the first word.
        if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
        std::string_view step = win::TrimBlanks(line);
        if (step.empty() || step.front() == '#') continue;
        // Everything after a zero byte would be lost to the C texts the steps are made into.
        if (const size_t zero = step.find('\0'); zero != std::string_view::npos) {
            // Counted from 1 within the trimmed step: for "ab", a zero byte and "c", the message
            // names character 3. The echo stops before the zero byte.
            reason = "a zero byte at character " + std::to_string(zero + 1);
            return fail({number, Echo(step.substr(0, zero))});
        }
        TWords words = SplitFirstWord(step);
        if (words.First == "answer") {
            if (!Answers_.Pending()) answersAt = {number, Echo(step)};
            Answers_.Add(words.Rest);
            continue;
        }
        // Reached only by steps that are not answers, so consecutive answer lines are handed over
        // together. A failure here belongs to the answers, and the step itself does not run.
        if (!Answers_.Give(reason)) return fail(answersAt);
        Host_.Log().Add("> " + Echo(step));
        // Taken before the step runs, so that FailedSince can tell this step's failures from
        // earlier ones.
        const size_t failures = Answers_.FailureCount();
        bool ran = RunStep(step, reason);
        Answers_.Report();
        // A module's barrier may have caught the driver's failure; the step failed all the same.
        if (Answers_.FailedSince(failures, reason)) ran = false;
        if (!ran) return fail({number, Echo(step)});
        Host_.RunIdle();
    }
    // Answers at the very end have no later step to hand them over, so it is done here;
    // NoAnswerLeft then has the last word.
    if (Answers_.Pending() && !Answers_.Give(reason)) return fail(answersAt);
    return NoAnswerLeft(scriptName, error);
}

bool TScriptRunner::NoAnswerLeft(std::string_view scriptName, std::string& error) {
    // An answer no dialog took means the session went otherwise than the script expected.
    std::vector<std::string> unused = Answers_.Unused();
    // When several answers are left over, only the first is named.
    if (unused.empty()) return true;
    error = std::string(scriptName) + ": no dialog took the answer for \"" + unused.front() + "\"";
    return false;
}

bool TScriptRunner::RunStep(std::string_view line, std::string& reason) {
    // A dialog that nobody answers, or an answer that cannot act, stops the step.
    try {
        // Exceptions derived from std::exception become an ordinary failed step, so Run can still
        // report the answers and name the line.
        return RunLine(line, reason);
    } catch (const std::exception& failure) {
        reason = failure.what();
        return false;
    }
}

bool TScriptRunner::RunLine(std::string_view line, std::string& reason) {
    TWords words = SplitFirstWord(line);
    // A colon in the first word is tested before the keywords. Launch gets the whole line, not the
    // split words, because parameter values may contain blanks.
    if (IsProcessName(words.First)) return Launch(line, reason);
    if (words.First == "open") return Open(words.Rest, reason);
    if (words.First == "close") return Close(words.Rest, reason);
    if (words.First == "save") return Save(words.Rest, reason);
    if (words.First == "server") return Server(words.Rest, reason);
    if (words.First == "log") return WriteLog(words.Rest, reason);
    reason = "unknown step \"" + std::string(words.First) + "\"";
    return false;
}

// Splits at the first bar: "PCB:Run|A=1|B=2" gives the process "PCB:Run" and the parameter text
// "A=1|B=2". Without a bar, npos makes substr take the whole line as the name and the list stays
// empty.
bool TScriptRunner::Launch(std::string_view line, std::string& reason) {
    size_t bar = line.find('|');
    std::string processName(win::TrimBlanks(line.substr(0, bar)));
    host::TParameterList list;
    if (bar != std::string_view::npos) host::ParseParameters(list, line.substr(bar + 1));
    // The process gets a writable buffer of the full kLaunchParametersSize, however short the text
    // is. The message below names one character less, leaving room for the closing zero.
    std::vector<char> parameters(kLaunchParametersSize, '\0');
    if (!host::BuildParameters(list, parameters.data(), parameters.size())) {
        reason = "the parameters do not fit in " + std::to_string(kLaunchParametersSize - 1) + " characters";
        return false;
    }
    if (!Host_.LaunchProcess(processName, parameters.data(), kLaunchParametersSize,
                             Host_.Documents().CurrentView())) {
        reason = "the process was not launched";
        return false;
    }
    return true;
}

bool TScriptRunner::Open(std::string_view arguments, std::string& reason) {
    TWords words = SplitFirstWord(arguments);
    if (words.First.empty() || words.Rest.empty()) {
        reason = "open needs a kind and a file name";
        return false;
    }
    std::string why;
    // This reference keeps the document alive until it has been shown.
    win::TInterfacePtr<host::IServerDocument> document =
        Host_.OpenDocument(words.First, FilePath(words.Rest), &why);
    if (!document) {
        reason = why.empty() ? "the document could not be opened" : why;
        return false;
    }
    Host_.Documents().Show(document.get());
    return true;
}

bool TScriptRunner::Close(std::string_view arguments, std::string& reason) {
    host::IServerDocument* document = Host_.Documents().FindByKind(arguments);
    // An empty kind is refused whatever the lookup returned, so "close" alone closes nothing.
    if (arguments.empty() || document == nullptr) {
        reason = "no document of kind \"" + std::string(arguments) + "\" is open";
        return false;
    }
    Host_.Documents().Close(document);
    return true;
}

bool TScriptRunner::Save(std::string_view arguments, std::string& reason) {
    TWords words = SplitFirstWord(arguments);
    host::IServerDocument* document = Host_.Documents().FindByKind(words.First);
    if (words.First.empty() || words.Rest.empty() || document == nullptr) {
        reason = "save needs the kind of an open document and a file name";
        return false;
    }
    const std::string fileName = FilePath(words.Rest);
    // The name is set first because DoFileSave takes none; if saving fails, nothing here puts the
    // old name back.
    document->SetFileName(fileName.c_str());
    const bool saved = document->DoFileSave(0) != win::False;
    // Logged before the result is tested, so a failed save leaves its line too.
    Host_.Log().Add("SaveDocument \"" + std::string(words.First) + "\" \"" + fileName + "\" -> " +
                    (saved ? "saved" : "failed"));
    if (!saved) reason = "the document was not saved";
    return saved;
}

bool TScriptRunner::Server(std::string_view arguments, std::string& reason) {
    TWords words = SplitFirstWord(arguments);
    if (!Host_.Servers().Register(words.First, words.Rest)) {
        reason = "server needs a name and the file name of its module, without a folder";
        return false;
    }
    return true;
}

bool TScriptRunner::WriteLog(std::string_view arguments, std::string& reason) {
    // Run adds the echo of a step before running it, so the written file includes the line for
    // this "log" step itself.
    if (arguments.empty() || !Host_.Log().WriteTo(FilePath(arguments))) {
        reason = "the session log could not be written";
        return false;
    }
    return true;
}

std::string TScriptRunner::FilePath(std::string_view name) const {
    // An absolute name stays as it is.
    return (std::filesystem::path(BaseFolder_) / std::string(name)).string();
}

} // namespace vyro
