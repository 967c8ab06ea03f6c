/*
 * Gathers edits per resolved file path while a session is open and writes them in one pass when
 * the outermost session closes. Submitting an edit or reading a document looks the path up in one
 * process-wide table: with a session, edits are queued and reads get a view that includes them;
 * without one, they go straight to the file. ProfileEditSession pairs each successful open with
 * one close, made by Commit or the destructor.
 */
#include "platform/win/ProfileEditSession.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "platform/win/FileLock.h"
#include "platform/win/IniFileCache.h"
#include "platform/win/PrivateProfile.h"
#include "platform/win/SettingsFileWriter.h"
#include "platform/win/detail/ProfileSessions.h"

namespace win {
namespace detail {
namespace {

struct Session {
    std::string FileName; // as the outermost session named it
    int Depth = 0;
    std::vector<ProfileEdit> Edits;
    std::shared_ptr<IniDocument> View; // the file with the edits, made at the first read
};

// Mutex guards both maps and the sessions in them. Open counts the paths with a session, not the
// nesting, and is atomic because it is read without the mutex to skip the lookup when no session
// exists.
struct Sessions {
    std::mutex Mutex;
    std::atomic<int> Open = 0;
    std::unordered_map<std::string, Session> ByPath;
    std::unordered_map<std::string, std::string> PathByName; // the names sessions were opened by
};

Sessions& TheSessions() {
    static Sessions sessions;
    return sessions;
}

void Apply(IniDocument& document, const ProfileEdit& edit) {
    switch (edit.What) {
    case ProfileEdit::Kind::SetValue:
        document.SetValue(edit.Section, edit.Key, edit.Value);
        break;
    case ProfileEdit::Kind::DeleteKey:
        document.DeleteKey(edit.Section, edit.Key);
        break;
    case ProfileEdit::Kind::EraseSection:
        document.EraseSection(edit.Section);
        break;
    }
}

// The file's path; a name a session was opened by is not resolved again for every write.
std::string PathOf(Sessions& sessions, std::string_view fileName) {
    if (sessions.Open > 0) {
        // The mutex is not recursive and is released on return, so callers must ask for the path
        // before they lock it themselves.
        std::lock_guard lock(sessions.Mutex);
        auto it = sessions.PathByName.find(std::string(fileName));
        if (it != sessions.PathByName.end()) return it->second;
    }
    return ProfileFilePath(fileName);
}

// Reads the file afresh under its lock, applies the edits and, when the text changed, replaces
// the file. A change of nothing succeeds also where the file could not be written.
bool WriteEdits(std::string_view fileName, const std::string& path, const std::vector<ProfileEdit>& edits) {
    // Only the folder of a bare name is created; a missing folder in a given path is left missing.
    if (IsBareProfileName(fileName)) {
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    }
    // Held until the function returns, so it covers the load, the edits and the replacement.
    FileLock lock(path);
    std::shared_ptr<const IniDocument> current = LoadIniDocument(path);
    // The loaded document is shared and const, so the edits go to a copy; the original is still
    // needed for the comparison and for Damaged.
    IniDocument document = *current;
    for (const ProfileEdit& edit : edits) Apply(document, edit);
    std::string text = document.Text();
    if (text == current->Text()) return true;
    if (!lock.Held()) {
        ReportSettingsWriteFailure(path, std::generic_category().message(lock.Error()));
        return false;
    }
    return ReplaceSettingsFile(path, text, current->Damaged());
}

} // namespace

bool SubmitProfileEdit(std::string_view fileName, ProfileEdit edit) {
    Sessions& sessions = TheSessions();
    const std::string path = PathOf(sessions, fileName);
    if (path.empty()) return false;
    std::lock_guard lock(sessions.Mutex);
    auto it = sessions.ByPath.find(path);
    // The table stays locked during the write, so direct writes of this process follow one
    // another.
    if (it == sessions.ByPath.end()) return WriteEdits(fileName, path, {edit});
    Session& session = it->second;
    if (session.View) {
        // A reader may still hold the view it was given; it keeps that one.
        if (session.View.use_count() > 1) session.View = std::make_shared<IniDocument>(*session.View);
        Apply(*session.View, edit);
    }
    // The edit is queued even when the view already has it, since the queue is what gets written.
    // It is moved last because Apply still needs its strings.
    session.Edits.push_back(std::move(edit));
    return true;
}

std::shared_ptr<const IniDocument> ProfileDocument(std::string_view fileName) {
    Sessions& sessions = TheSessions();
    const std::string path = PathOf(sessions, fileName);
    if (path.empty()) return std::make_shared<const IniDocument>();
    if (sessions.Open == 0) return LoadIniDocument(path);
    std::lock_guard lock(sessions.Mutex);
    auto it = sessions.ByPath.find(path);
    if (it == sessions.ByPath.end()) return LoadIniDocument(path);
    Session& session = it->second;
    if (!session.View) {
        // Edits queued before the first read are replayed here; later ones are applied by
        // SubmitProfileEdit.
        session.View = std::make_shared<IniDocument>(*LoadIniDocument(path));
        for (const ProfileEdit& edit : session.Edits) Apply(*session.View, edit);
    }
    return session.View;
}

bool OpenProfileSession(std::string_view fileName) {
    Sessions& sessions = TheSessions();
    const std::string path = PathOf(sessions, fileName);
    if (path.empty()) return false;
    std::lock_guard lock(sessions.Mutex);
    Session& session = sessions.ByPath[path];
    // A new entry starts at depth 0, so only the outermost session sets the name and raises Open.
    if (session.Depth++ == 0) {
        session.FileName = fileName;
        ++sessions.Open;
    }
    // A nested session may use another spelling, which is then recorded for the same path.
    sessions.PathByName[std::string(fileName)] = path;
    return true;
}

bool CloseProfileSession(std::string_view fileName) {
    Sessions& sessions = TheSessions();
    // The recorded name leads to the path found at the opening, even if resolving it afresh would
    // now give another.
    const std::string path = PathOf(sessions, fileName);
    std::lock_guard lock(sessions.Mutex);
    auto it = sessions.ByPath.find(path);
    if (it == sessions.ByPath.end()) return true;
    // An inner session answers true before anything is written; the result of the write goes to
    // the outermost one.
    if (--it->second.Depth > 0) return true;
    // Moved out because erasing the entry destroys it while its edits are still to be written.
    Session session = std::move(it->second);
    sessions.ByPath.erase(it);
    std::erase_if(sessions.PathByName, [&](const auto& entry) { return entry.second == path; });
    --sessions.Open;
    return session.Edits.empty() || WriteEdits(session.FileName, path, session.Edits);
}

} // namespace detail

ProfileEditSession::ProfileEditSession(std::string_view fileName) : name_(fileName) {
    open_ = detail::OpenProfileSession(name_);
}

ProfileEditSession::~ProfileEditSession() {
    Commit();
}

bool ProfileEditSession::Commit() {
    if (!open_) return true;
    // Cleared first, so that the destructor after a Commit does not close again and take a level
    // from an enclosing session.
    open_ = false;
    return detail::CloseProfileSession(name_);
}

} // namespace win
