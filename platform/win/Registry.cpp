/*
 * Answers the registry calls from one tree of keys and values that is kept in a file of the
 * profile folder. Calls that read or change a key pass a small action to WithKey or ChangeKey,
 * which lock the process-wide store, look up the handle's key and run the action on it. The store
 * reads the file again when its stamp no longer vouches for the tree, and writes the tree when the
 * outermost change or RegistryEditSession ends. A handle stands for a key's path, not for a node,
 * so it outlasts a reload of the tree.
 */
#include "platform/win/Registry.h"

#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>

#include "platform/win/Buffer.h"
#include "platform/win/FileLock.h"
#include "platform/win/FileSnapshot.h"
#include "platform/win/Folders.h"
#include "platform/win/Paths.h"
#include "platform/win/SettingsFileWriter.h"

namespace win {
namespace {

// Empty when there is no profile folder; reads then see an empty tree and changes answer
// ERROR_WRITE_FAULT.
std::string RegistryFilePath() {
    std::string folder = GetProfileFolder();
    return folder.empty() ? std::string() : ResolvePath(folder + "/" + kRegistryFileName);
}

// The tree as the file holds it now, and the open handles (each the path of its key).
class RegistryStore {
public:
    static RegistryStore& Instance() {
        static RegistryStore store;
        return store;
    }

    // Callers hold this around their use of the store; the members below do not lock it
    // themselves.
    std::mutex Mutex;

    // The reference is good only until the next call, since Refresh may put a new tree in place of
    // the old.
    RegistryKey& Root() {
        // Changes not yet written (in a session) are the tree; the lock keeps others out.
        if (!dirty_) Refresh();
        return *root_;
    }

    // The key of a handle, or the error that answers for it.
    RegistryKey* Key(HKEY handle, LONG& error) {
        std::optional<std::string> path = PathOf(handle);
        if (!path) {
            error = ERROR_INVALID_HANDLE;
            return nullptr;
        }
        // A known handle whose path is no longer in the tree, removed by this process or by
        // another one that shares the file, answers ERROR_KEY_DELETED.
        RegistryKey* key = Root().Find(*path);
        error = key ? ERROR_SUCCESS : ERROR_KEY_DELETED;
        return key;
    }

    std::optional<std::string> PathOf(HKEY handle) const {
        // The root has the empty path and no entry in the handle table.
        if (handle == HKEY_CURRENT_USER) return std::string();
        auto it = handles_.find(handle);
        return it == handles_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }

    // Numbers rise from 1 and a closed one is not given out again, so an old handle cannot come to
    // mean another key. 0 is left free to mean no handle.
    HKEY Open(std::string path) {
        HKEY handle = nextHandle_++;
        handles_.emplace(handle, std::move(path));
        return handle;
    }

    bool Close(HKEY handle) { return handles_.erase(handle) > 0; }

    // A change holds the registry file's lock from its read to its write, a session from its
    // start to its end; the tree is written when the outermost one ends.
    void BeginChange() {
        if (changeDepth_++ == 0) fileLock_.emplace(RegistryFilePath());
    }
    // Must match one BeginChange. An inner end answers success with nothing written yet; the
    // outermost one learns whether the write worked. The save comes before the reset so that it
    // happens under the file's lock, and dirty_ is cleared even after a failure so that Root reads
    // the file again.
    LONG EndChange() {
        if (--changeDepth_ > 0) return ERROR_SUCCESS;
        LONG result = dirty_ ? Save() : ERROR_SUCCESS;
        dirty_ = false;
        fileLock_.reset();
        return result;
    }
    void Changed() { dirty_ = true; }

private:
    // Writes the tree; the next call reads the file again, so a failed write is not kept.
    LONG Save() {
        // Set before the early returns, so that they lead to a reload too.
        loaded_ = false;
        std::string path = RegistryFilePath();
        if (path.empty()) return ERROR_WRITE_FAULT;
        // fileLock_ has a value here because Save is called only from EndChange, before the reset.
        if (!fileLock_->Held()) {
            ReportSettingsWriteFailure(path, std::generic_category().message(fileLock_->Error()));
            return ERROR_WRITE_FAULT;
        }
        return ReplaceSettingsFile(path, SerializeRegistry(*root_), damaged_) ? ERROR_SUCCESS
                                                                              : ERROR_WRITE_FAULT;
    }

    void Refresh() {
        std::string path = RegistryFilePath();
        std::optional<FileStamp> stamp = path.empty() ? std::nullopt : StampOfFile(path);
        // The tree is kept only for the same path with the same, settled stamp. A file that was
        // absent and still is counts as unchanged, since neither time has a stamp.
        if (loaded_ && path == loadedPath_ && stamp == loadedStamp_ && (!stamp || IsStampSettled(*stamp)))
            return;
        // Without a stamp or a snapshot the tree is an empty root, so a registry that has no file
        // yet reads as one without keys.
        std::optional<FileSnapshot> snapshot = stamp ? ReadFileSnapshot(path) : std::nullopt;
        RegistryFile file =
            snapshot ? ParseRegistry(snapshot->Text) : RegistryFile{std::make_unique<RegistryKey>()};
        root_ = std::move(file.Root);
        damaged_ = file.Damaged;
        // The stamp is the one that came with the text, not the one taken above, as the file may
        // have changed in between. A file that has a stamp but gave no snapshot is stored without
        // one, so the next call tries it again.
        loadedStamp_ = snapshot ? std::optional<FileStamp>(snapshot->Stamp) : std::nullopt;
        loadedPath_ = path;
        loaded_ = true;
    }

    std::unique_ptr<RegistryKey> root_ = std::make_unique<RegistryKey>();
    bool damaged_ = false;
    bool loaded_ = false;
    std::string loadedPath_;
    std::optional<FileStamp> loadedStamp_;
    std::map<HKEY, std::string> handles_;
    HKEY nextHandle_ = 1;
    // Counts the open changes and sessions together; the file's lock is held while it is above 0.
    int changeDepth_ = 0;
    bool dirty_ = false;
    std::optional<FileLock> fileLock_;
};

using KeyAction = std::function<LONG(RegistryStore&, RegistryKey&)>;

// Runs action on the key of a handle under the store's lock; the handle's error otherwise.
LONG WithKey(HKEY handle, const KeyAction& action) {
    // The mutex stays locked while the action runs, so an action must not call the Reg functions,
    // which would lock it again.
    RegistryStore& store = RegistryStore::Instance();
    std::lock_guard lock(store.Mutex);
    LONG error = ERROR_SUCCESS;
    RegistryKey* key = store.Key(handle, error);
    return key ? action(store, *key) : error;
}

// As WithKey, for an action that may change the tree (and then calls Changed): the tree is
// read and written under the registry file's lock. ERROR_WRITE_FAULT when it was changed but
// could not be written.
LONG ChangeKey(HKEY handle, const KeyAction& action) {
    RegistryStore& store = RegistryStore::Instance();
    std::lock_guard lock(store.Mutex);
    // Comes before the key is looked up, so that the tree is read with the file's lock already
    // held.
    store.BeginChange();
    LONG error = ERROR_SUCCESS;
    RegistryKey* key = store.Key(handle, error);
    LONG result = key ? action(store, *key) : error;
    // Runs also when the handle was bad or the action failed; otherwise the depth would stay
    // raised and the file locked.
    LONG written = store.EndChange();
    // An error of the action wins over the result of the write.
    return result == ERROR_SUCCESS ? written : result;
}

// A null name counts as the empty name.
std::string_view NameOf(const char* name) {
    return name ? std::string_view(name) : std::string_view();
}

std::string JoinPath(const std::string& parent, std::string_view child) {
    return parent.empty() ? std::string(child) : parent + "\\" + std::string(child);
}

// The size needed includes the closing zero of a text: "abc" needs 4. Null data only asks for type
// and size; a buffer of 3 gets ERROR_MORE_DATA with 4 in size, so the caller can come back with
// enough room.
LONG AnswerValue(const RegistryValue& value, DWORD* type, BYTE* data, DWORD* size) {
    if (type) *type = value.Type;
    DWORD needed = value.Type == REG_DWORD ? 4 : static_cast<DWORD>(value.Text.size() + 1);
    if (data == nullptr) {
        if (size) *size = needed;
        return ERROR_SUCCESS;
    }
    if (size == nullptr) return ERROR_INVALID_PARAMETER;
    if (*size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    if (value.Type == REG_DWORD)
        std::memcpy(data, &value.Number, 4);
    else
        CopyToBuffer(reinterpret_cast<char*>(data), *size, value.Text);
    *size = needed;
    return ERROR_SUCCESS;
}

// Opens (or, with create, makes) the key at subKey below key.
LONG OpenKey(HKEY key, const char* subKey, HKEY* result, bool create) {
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    // Stays 0 until the action has opened a handle, which tells the failures before that point
    // from those after it.
    HKEY opened = 0;
    LONG answer = (create ? ChangeKey : WithKey)(key, [&](RegistryStore& store, RegistryKey& parent) {
        // A key that exists is opened as it stands and not marked as changed, so creating it again
        // writes nothing by itself.
        if (parent.Find(NameOf(subKey)) == nullptr) {
            if (!create) return ERROR_FILE_NOT_FOUND;
            parent.Create(NameOf(subKey));
            store.Changed();
        }
        opened = store.Open(JoinPath(*store.PathOf(key), NameOf(subKey)));
        return ERROR_SUCCESS;
    });
    // Creating can fail after the handle was opened, when the file cannot be written. The handle
    // is then closed and the caller's result left alone. RegCloseKey locks the store itself, so it
    // must wait until the action is over.
    if (answer == ERROR_SUCCESS)
        *result = opened;
    else if (opened != 0)
        RegCloseKey(opened);
    return answer;
}

} // namespace

RegistryEditSession::RegistryEditSession() {
    RegistryStore& store = RegistryStore::Instance();
    std::lock_guard lock(store.Mutex);
    // The change stays open after the mutex is released, so later calls of this process nest
    // inside it and their changes wait for the session's end.
    store.BeginChange();
}

RegistryEditSession::~RegistryEditSession() {
    Commit();
}

LONG RegistryEditSession::Commit() {
    if (!open_) return ERROR_SUCCESS;
    // Cleared first, so that the destructor does not end the change a second time.
    open_ = false;
    RegistryStore& store = RegistryStore::Instance();
    std::lock_guard lock(store.Mutex);
    return store.EndChange();
}

LONG RegCreateKey(HKEY key, const char* subKey, HKEY* result) {
    return OpenKey(key, subKey, result, true);
}
LONG RegOpenKey(HKEY key, const char* subKey, HKEY* result) {
    return OpenKey(key, subKey, result, false);
}

LONG RegCloseKey(HKEY key) {
    RegistryStore& store = RegistryStore::Instance();
    std::lock_guard lock(store.Mutex);
    // The root handle may be closed any number of times and goes on working.
    if (key == HKEY_CURRENT_USER) return ERROR_SUCCESS;
    return store.Close(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG RegSetValueEx(HKEY key, const char* valueName, DWORD, DWORD type, const BYTE* data, DWORD size) {
    // The value is built and checked before the store is touched, so a wrong type or size changes
    // nothing. Null data is accepted only for a text of size 0, and a number must have exactly 4
    // bytes.
    RegistryValue value{std::string(NameOf(valueName)), type, {}, 0};
    if (type == REG_SZ && (data != nullptr || size == 0))
        value.Text = BufferText(reinterpret_cast<const char*>(data), size);
    else if (type == REG_DWORD && data != nullptr && size == 4)
        std::memcpy(&value.Number, data, 4);
    else
        return ERROR_INVALID_PARAMETER;
    return ChangeKey(key, [&](RegistryStore& store, RegistryKey& target) {
        // Moving out of the captured value is fine because the action runs at most once.
        target.SetValue(std::move(value));
        store.Changed();
        return ERROR_SUCCESS;
    });
}

LONG RegQueryValueEx(HKEY key, const char* valueName, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
    return WithKey(key, [&](RegistryStore&, RegistryKey& target) {
        const RegistryValue* value = target.FindValue(NameOf(valueName));
        return value ? AnswerValue(*value, type, data, size) : ERROR_FILE_NOT_FOUND;
    });
}

LONG RegDeleteValue(HKEY key, const char* valueName) {
    return ChangeKey(key, [&](RegistryStore& store, RegistryKey& target) {
        // Returning before Changed leaves the tree unmarked, so a missing value causes no write;
        // RegDeleteTree does the same for a missing key.
        if (!target.RemoveValue(NameOf(valueName))) return ERROR_FILE_NOT_FOUND;
        store.Changed();
        return ERROR_SUCCESS;
    });
}

LONG RegDeleteTree(HKEY key, const char* subKey) {
    return ChangeKey(key, [&](RegistryStore& store, RegistryKey& target) {
        if (!target.Remove(NameOf(subKey))) return ERROR_FILE_NOT_FOUND;
        store.Changed();
        return ERROR_SUCCESS;
    });
}

LONG RegEnumKey(HKEY key, DWORD index, char* name, DWORD size) {
    return WithKey(key, [&](RegistryStore&, RegistryKey& target) {
        // The index is a position in the tree as it is at this call. Deleting keys while counting
        // up moves the later ones down and skips some, so delete from the highest index or ask for
        // index 0 again.
        if (index >= target.SubKeys.size()) return ERROR_NO_MORE_ITEMS;
        const std::string& found = std::next(target.SubKeys.begin(), index)->second->Name;
        // One more character is needed for the closing zero: a name of 3 needs size 4.
        if (name == nullptr || found.size() + 1 > size) return ERROR_MORE_DATA;
        CopyToBuffer(name, size, found);
        return ERROR_SUCCESS;
    });
}

LONG RegEnumValue(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD*, DWORD* type, BYTE* data,
                  DWORD* dataSize) {
    return WithKey(key, [&](RegistryStore&, RegistryKey& target) {
        if (index >= target.Values().size()) return ERROR_NO_MORE_ITEMS;
        const RegistryValue& value = target.Values()[index];
        if (name == nullptr || nameSize == nullptr || value.Name.size() + 1 > *nameSize)
            return ERROR_MORE_DATA;
        *nameSize = static_cast<DWORD>(CopyToBuffer(name, *nameSize, value.Name));
        // The name and its length are already written when the data proves too small, and the
        // length leaves out the closing zero. A caller that tries again must set nameSize back to
        // its buffer's size.
        return AnswerValue(value, type, data, dataSize);
    });
}

std::string RegReadString(HKEY key, std::string_view valueName, std::string_view defaultValue) {
    std::string result(defaultValue);
    // The answer of WithKey is dropped on purpose: a bad handle, a missing value and a value that
    // is not REG_SZ all leave the default.
    WithKey(key, [&](RegistryStore&, RegistryKey& target) {
        const RegistryValue* value = target.FindValue(valueName);
        if (value && value->Type == REG_SZ) result = value->Text;
        return ERROR_SUCCESS;
    });
    return result;
}

int32_t RegReadInteger(HKEY key, std::string_view valueName, int32_t defaultValue) {
    int32_t result = defaultValue;
    WithKey(key, [&](RegistryStore&, RegistryKey& target) {
        const RegistryValue* value = target.FindValue(valueName);
        // The 32 bits are taken as signed, so a stored 0xFFFFFFFF reads as -1.
        if (value && value->Type == REG_DWORD) result = static_cast<int32_t>(value->Number);
        return ERROR_SUCCESS;
    });
    return result;
}

// A bad handle gives an empty list, the same as a key without subkeys.
std::vector<std::string> RegSubKeyNames(HKEY key) {
    std::vector<std::string> names;
    WithKey(key, [&](RegistryStore&, RegistryKey& target) {
        for (const auto& entry : target.SubKeys) names.push_back(entry.second->Name);
        return ERROR_SUCCESS;
    });
    return names;
}

std::vector<std::string> RegValueNames(HKEY key) {
    std::vector<std::string> names;
    WithKey(key, [&](RegistryStore&, RegistryKey& target) {
        // The names come in the order that RegEnumValue counts them.
        for (const RegistryValue& value : target.Values()) names.push_back(value.Name);
        return ERROR_SUCCESS;
    });
    return names;
}

} // namespace win
