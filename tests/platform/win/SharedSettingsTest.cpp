// Two processes that share a settings folder write their own keys at the same time: every key
// of both survives, whether each writes its keys one by one or in one session.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "fixtures/ScratchFolders.h"
#include "platform/win/PrivateProfile.h"
#include "platform/win/ProfileEditSession.h"
#include "platform/win/Registry.h"

namespace {

using SharedSettings = ScratchFolders;

constexpr int kKeysEach = 50;
const char* const kSection = "Shared";
const char* const kRegistryKey = "Software\\Shared";

// The process letter keeps the two key sets apart: 'a' and 7 give "a7", which the other process
// writes as "b7".
std::string KeyName(char process, int n) {
    return std::string(1, process) + std::to_string(n);
}

// Writes process's keys; false when a write failed.
using Writer = std::function<bool(char process)>;

bool WriteIniKeys(const std::string& file, char process) {
    for (int n = 0; n < kKeysEach; ++n)
        if (!win::WriteProfileString(file, kSection, KeyName(process, n), std::to_string(n))) return false;
    return true;
}

// The keys go through the same calls as without a session, made while session is open on the file.
// When one of them fails, Commit is not reached and the writer reports failure.
bool WriteIniKeysInOneSession(const std::string& file, char process) {
    win::ProfileEditSession session(file);
    return WriteIniKeys(file, process) && session.Commit();
}

bool SetRegistryValues(char process, bool inOneSession) {
    // Optional so that a session exists only when asked for. It opens before the key is created
    // and lasts until the return, which covers all the changes.
    std::optional<win::RegistryEditSession> session;
    if (inOneSession) session.emplace();
    win::HKEY key = 0;
    if (win::RegCreateKey(win::HKEY_CURRENT_USER, kRegistryKey, &key) != win::ERROR_SUCCESS) return false;
    bool ok = true;
    for (int n = 0; n < kKeysEach && ok; ++n) {
        // A 32-bit copy, because the call below is told to read exactly 4 bytes.
        const uint32_t number = static_cast<uint32_t>(n);
        ok = win::RegSetValueEx(key, KeyName(process, n).c_str(), 0, win::REG_DWORD,
                                reinterpret_cast<const win::BYTE*>(&number), 4) == win::ERROR_SUCCESS;
    }
    win::RegCloseKey(key);
    return ok && (!session || session->Commit() == win::ERROR_SUCCESS);
}

// Starts one child process per writer, lets them go at the same moment and waits for both.
void RunAtOnce(const Writer& first, const Writer& second) {
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    pid_t children[2] = {};
    const Writer* writers[2] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
        children[i] = fork();
        ASSERT_GE(children[i], 0);
        if (children[i] == 0) {
            // A read sees the end of the pipe only once every copy of the write end is closed. A
            // child that kept its inherited copy would wait for itself forever.
            close(gate[1]);
            char go = 0;
            (void)!read(gate[0], &go, 1); // returns when the parent closes the gate
            // _exit ends the child here, without running the parent's exit handlers or returning
            // into the test. Child 0 writes as 'a' and child 1 as 'b'; a failed write becomes exit
            // status 1, which the parent checks below.
            _exit((*writers[i])(static_cast<char>('a' + i)) ? 0 : 1);
        }
    }
    close(gate[0]);
    close(gate[1]);
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed";
    }
}

// Counts the keys that hold their own number. The default of -1 matches no n, since n starts at 0,
// so a lost key adds nothing.
int IniKeysKept(const std::string& file) {
    int kept = 0;
    for (char process : {'a', 'b'})
        for (int n = 0; n < kKeysEach; ++n)
            kept += win::ReadProfileInteger(file, kSection, KeyName(process, n), -1) == n;
    return kept;
}

int RegistryValuesKept() {
    win::HKEY key = 0;
    if (win::RegOpenKey(win::HKEY_CURRENT_USER, kRegistryKey, &key) != win::ERROR_SUCCESS) return 0;
    int kept = 0;
    for (char process : {'a', 'b'})
        for (int n = 0; n < kKeysEach; ++n) kept += win::RegReadInteger(key, KeyName(process, n), -1) == n;
    win::RegCloseKey(key);
    return kept;
}

TEST_F(SharedSettings, TwoProcessesWritingTheirOwnKeysOfOneIniFileKeepEveryKey) {
    struct Case {
        const char* name;
        bool firstInSession, secondInSession;
    };
    const Case cases[] = {
        {"key by key", false, false},
        {"a session beside single writes", true, false},
        {"two sessions", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new file per case, so keys left by an earlier case cannot hide a loss.
        const std::string file = Path(std::string(c.name) + ".ini");
        auto writer = [&](bool inSession) {
            // Captures by value, because inSession is a parameter of the outer lambda and is gone
            // by the time the writer runs.
            return [file, inSession](char process) {
                return inSession ? WriteIniKeysInOneSession(file, process) : WriteIniKeys(file, process);
            };
        };
        RunAtOnce(writer(c.firstInSession), writer(c.secondInSession));
        EXPECT_EQ(IniKeysKept(file), 2 * kKeysEach);
    }
}

TEST_F(SharedSettings, TwoProcessesSettingTheirOwnRegistryValuesKeepEveryValue) {
    struct Case {
        const char* name;
        bool firstInSession, secondInSession;
    };
    const Case cases[] = {
        {"value by value", false, false},
        {"a session beside single changes", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the fork, so that both children inherit it and the parent counts in the same
        // folder.
        setenv("VYRO_PROFILE_DIR", Path(c.name).c_str(), 1);
        std::filesystem::create_directory(Path(c.name));
        RunAtOnce([&](char process) { return SetRegistryValues(process, c.firstInSession); },
                  [&](char process) { return SetRegistryValues(process, c.secondInSession); });
        EXPECT_EQ(RegistryValuesKept(), 2 * kKeysEach);
    }
}

} // namespace
