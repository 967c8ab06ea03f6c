/*
 * Resolves module names to full paths and serves them from two sources: modules registered in the
 * process, looked up first, and real files handled by the dynamic loader. Both draw their handles
 * from one counter in a single Registry, whose mutex guards the tables that change. A real file is
 * known by device and inode, so different paths to one file share an id. An entry may exist
 * without a reference, because a lookup found it; such an entry is checked against the loader
 * again before it is used.
 */
#include "platform/win/Modules.h"

#include "platform/win/AsciiCase.h"
#include "platform/win/FileSystem.h"
#include "platform/win/Paths.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <vector>

// Nothing here calls into the dynamic loader while the registry's lock is held: the loader
// runs a module's start-up and shut-down code under its own lock, and that code may come
// back here (a plug-in loading the engine), so holding both in turn could deadlock.

namespace win {
namespace {

constexpr std::string_view kDllSuffix = ".dll";
constexpr std::string_view kSoSuffix = ".so";

// Device and inode together identify a file whatever path led to it, so a symbolic link and its
// target compare equal.
struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
    friend bool operator==(const FileId&, const FileId&) = default;
};

bool IdentityOf(const std::string& path, FileId& file) {
    struct stat st;
    // stat follows links, and anything but a regular file is refused, so a folder cannot pass for
    // a module. On failure the caller's FileId is left as it was.
    if (path.empty() || stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    file = FileId{st.st_dev, st.st_ino};
    return true;
}

// Makes the keys of the registered and counts tables. Every lookup there has to fold its path the
// same way, or it misses the entry.
std::string Fold(std::string_view text) {
    return LowerAscii(text);
}

// "." and ".." taken away and repeated separators made one; the path is absolute.
std::string Normalize(const std::string& path) {
    // The parts are views into path and own no text. Working through "/a/./b//../c" pushes a and
    // b, drops b at "..", then pushes c, which gives "/a/c".
    std::vector<std::string_view> parts;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t end = path.find('/', pos);
        if (end == std::string::npos) end = path.size();
        std::string_view part(path.data() + pos, end - pos);
        if (part == "..") {
            // A ".." at the root has nothing to remove and is ignored.
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        pos = end + 1;
    }
    std::string out;
    for (std::string_view part : parts) {
        out += '/';
        out += part;
    }
    return out.empty() ? std::string("/") : out;
}

std::string ReadExecutablePath() {
    std::string buffer(256, '\0');
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return {};
        // readlink cuts a long target short without an error and adds no terminator. A completely
        // filled buffer may therefore be a cut path, and the call is repeated with twice the room:
        // a 300-byte path fails at 256 and fits at 512.
        if (size_t(n) < buffer.size()) return buffer.substr(0, size_t(n));
        buffer.resize(buffer.size() * 2);
    }
}

struct RealModule {
    std::string path;
    FileId file;
    void* dl = nullptr; // valid while refs > 0
    int refs = 0;       // 0: found by GetModuleHandle / ModuleFromAddress only
};

struct RegisteredModule {
    std::string path;
    testing::SymbolTable symbols;
    // Nonzero exactly while refs is above 0. The entry itself outlives its last reference, so the
    // module can be loaded again under a new id.
    HMODULE id = 0; // 0 while not loaded
    int refs = 0;
};

struct Counts {
    int loads = 0;
    int frees = 0;
};

struct Registry {
    std::mutex mutex;
    // Counts up only, which keeps old handles from matching newer modules; 0 is left free to mean
    // no module.
    HMODULE nextId = 1;
    HMODULE exeId = 0;
    std::string exePath;
    FileId exeFile;
    void* exeDl = nullptr;
    std::map<HMODULE, RealModule> real;
    std::map<std::string, RegisteredModule> registered; // by folded path
    std::map<HMODULE, std::string> registeredIds;       // id -> folded path
    // Kept apart from the module tables so that calls are counted for real files and for failed
    // loads too.
    std::map<std::string, Counts> counts;               // by folded path

    // The executable takes the first id. The path, identity, id and handle set here do not change
    // afterwards, which is why other functions read them without the lock.
    Registry() {
        exePath = ReadExecutablePath();
        IdentityOf(exePath, exeFile);
        exeDl = dlopen(nullptr, RTLD_NOW);
        exeId = nextId++;
    }

    // The module of that file, made when it is not known yet; takes a reference with dl.
    HMODULE Adopt(const std::string& path, const FileId& file, void* dl) {
        // A known file keeps its id. A non-null dl stands for one dlopen and adds one to refs, to
        // be matched by one dlclose in FreeLibrary; a null dl only records that the file was seen.
        std::lock_guard lock(mutex);
        for (auto& [id, module] : real) {
            if (module.file == file) {
                if (dl != nullptr) {
                    module.dl = dl;
                    ++module.refs;
                }
                return id;
            }
        }
        HMODULE id = nextId++;
        real[id] = RealModule{path, file, dl, dl != nullptr ? 1 : 0};
        return id;
    }

    // Forgets a module found without a reference once the loader no longer has it.
    void ForgetIfUnheld(HMODULE id) {
        std::lock_guard lock(mutex);
        // The count is checked again under the lock, because another thread may have loaded the
        // module since the caller found it gone.
        auto it = real.find(id);
        if (it != real.end() && it->second.refs == 0) real.erase(it);
    }
};

Registry& TheRegistry() {
    // Never destroyed: modules' shut-down code may still free modules at exit.
    static Registry* registry = new Registry;
    return *registry;
}

std::string ExecutableFolder() {
    const std::string& exe = TheRegistry().exePath;
    size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

// The full path, as on disk, that a module name stands for; empty when it names nothing.
std::string ModulePath(std::string_view name) {
    // A name with a zero character inside is refused, since the C functions further on would stop
    // there and act on a shorter name.
    if (name.empty() || name.find('\0') != std::string_view::npos) return {};
    std::string path(name);
    for (char& c : path)
        if (c == '\\') c = '/';
    // Runs after the backslashes were turned, so "Plugins\Foo.DLL" becomes "Plugins/Foo.so"; the
    // base name keeps its case.
    if (path.size() >= kDllSuffix.size() &&
        SameFileName(std::string_view(path).substr(path.size() - kDllSuffix.size()), kDllSuffix))
        path.replace(path.size() - kDllSuffix.size(), kDllSuffix.size(), kSoSuffix);
    // A name without a slash must get a folder here, because dlopen would look for a bare name
    // along its own search path.
    if (path.find('/') == std::string::npos) {
        std::string folder = ExecutableFolder();
        if (folder.empty()) return {};
        path = folder + "/" + path;
    } else if (path[0] != '/') {
        path = GetCurrentDirectory() + "/" + path;
    }
    return Normalize(ResolvePath(path));
}

// The loader's handle of a module that it still has, with a reference the caller gives
// back with dlclose; nullptr when it has not.
void* HoldIfLoaded(const std::string& path) {
    // RTLD_NOLOAD does not load anything, but a successful call still adds a loader reference.
    // Each non-null result needs its own dlclose.
    return path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
}

// The symbol when the module itself defines it (not one of the modules it depends on).
void* OwnSymbol(void* dl, const std::string& name) {
    // dlsym also searches the module's dependencies, so asking a plug-in for "malloc" can find the
    // C library's. Comparing the link map that holds the address with the module's own sorts such
    // hits out.
    void* symbol = dlsym(dl, name.c_str());
    if (symbol == nullptr) return nullptr;
    link_map* own = nullptr;
    link_map* holder = nullptr;
    Dl_info info;
    // The two calls report failure in opposite ways: dlinfo by a nonzero result, dladdr1 by zero.
    if (dlinfo(dl, RTLD_DI_LINKMAP, &own) != 0 ||
        dladdr1(symbol, &info, reinterpret_cast<void**>(&holder), RTLD_DL_LINKMAP) == 0)
        return nullptr;
    return own == holder ? symbol : nullptr;
}

} // namespace

HMODULE LoadLibrary(std::string_view fileName) {
    Registry& r = TheRegistry();
    std::string path = ModulePath(fileName);
    if (path.empty()) return 0;
    {
        std::lock_guard lock(r.mutex);
        std::string key = Fold(path);
        // Counted before anything is looked up, so a load that fails below still shows in
        // LoadCount.
        ++r.counts[key].loads;
        if (auto it = r.registered.find(key); it != r.registered.end()) {
            RegisteredModule& module = it->second;
            // The first reference gives the module a fresh id; later loads return that id and only
            // raise the count.
            if (module.refs++ == 0) {
                module.id = r.nextId++;
                r.registeredIds[module.id] = key;
            }
            return module.id;
        }
    }
    FileId file;
    if (!IdentityOf(path, file)) return 0;
    if (file == r.exeFile) return r.exeId;
    // RTLD_NOW makes an unresolved function fail the load here instead of at its first call, and
    // RTLD_LOCAL keeps the module's symbols from resolving those of modules loaded later.
    void* dl = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (dl == nullptr) return 0;
    return r.Adopt(path, file, dl);
}

HMODULE GetModuleHandle(std::string_view fileName) {
    Registry& r = TheRegistry();
    if (fileName.empty()) return r.exeId;
    std::string path = ModulePath(fileName);
    if (path.empty()) return 0;
    {
        std::lock_guard lock(r.mutex);
        // A registered module that is not loaded has id 0, so the answer is "none" and a file of
        // the same path is not consulted.
        if (auto it = r.registered.find(Fold(path)); it != r.registered.end()) return it->second.id;
    }
    FileId file;
    if (!IdentityOf(path, file)) return 0;
    if (file == r.exeFile) return r.exeId;
    // The temporary reference keeps the module from being unloaded between the check and the
    // moment its id is recorded.
    void* dl = HoldIfLoaded(path);
    if (dl == nullptr) return 0;
    HMODULE id = r.Adopt(path, file, nullptr);
    dlclose(dl); // the reference that asking took
    return id;
}

BOOL FreeLibrary(HMODULE module) {
    Registry& r = TheRegistry();
    void* dl = nullptr;
    {
        std::lock_guard lock(r.mutex);
        if (module == r.exeId) return True;
        if (auto it = r.registeredIds.find(module); it != r.registeredIds.end()) {
            RegisteredModule& registered = r.registered[it->second];
            ++r.counts[it->second].frees;
            if (--registered.refs == 0) {
                registered.id = 0;
                r.registeredIds.erase(it);
            }
            return True;
        }
        auto it = r.real.find(module);
        if (it == r.real.end()) return False;
        // Counted before the reference check, so a call refused for lack of a reference is
        // included in FreeCount.
        ++r.counts[Fold(it->second.path)].frees;
        if (it->second.refs == 0) return False;
        dl = it->second.dl;
        // The entry goes before dlclose runs, so shut-down code that asks for this id already
        // finds nothing. The loader handle was copied out first because erasing destroys the
        // record.
        if (--it->second.refs == 0) r.real.erase(it);
    }
    dlclose(dl);
    return True;
}

void* GetProcAddress(HMODULE module, std::string_view name) {
    Registry& r = TheRegistry();
    if (name.empty() || name.find('\0') != std::string_view::npos) return nullptr;
    std::string symbol(name);
    void* dl = nullptr;
    std::string unheldPath;
    {
        std::lock_guard lock(r.mutex);
        if (module == r.exeId) {
            dl = r.exeDl;
        } else if (auto it = r.registeredIds.find(module); it != r.registeredIds.end()) {
            const testing::SymbolTable& symbols = r.registered[it->second].symbols;
            auto found = symbols.find(symbol);
            return found == symbols.end() ? nullptr : found->second;
        } else if (auto real = r.real.find(module); real != r.real.end()) {
            // Without a reference the module may have been unloaded meanwhile, so no loader handle
            // is kept for it. Its path is noted and the loader is asked again once the lock is
            // released.
            if (real->second.refs > 0)
                dl = real->second.dl;
            else
                unheldPath = real->second.path;
        } else {
            return nullptr;
        }
    }
    if (dl != nullptr) return OwnSymbol(dl, symbol);
    void* held = HoldIfLoaded(unheldPath);
    if (held == nullptr) {
        // The loader no longer has the file, so the id is retired; a later load then gets a new
        // one.
        r.ForgetIfUnheld(module);
        return nullptr;
    }
    void* address = OwnSymbol(held, symbol);
    dlclose(held);
    return address;
}

std::string GetModuleFileName(HMODULE module) {
    Registry& r = TheRegistry();
    std::string unheldPath;
    {
        std::lock_guard lock(r.mutex);
        if (module == 0 || module == r.exeId) return r.exePath;
        if (auto it = r.registeredIds.find(module); it != r.registeredIds.end())
            return r.registered[it->second].path;
        auto real = r.real.find(module);
        if (real == r.real.end()) return {};
        if (real->second.refs > 0) return real->second.path;
        unheldPath = real->second.path;
    }
    // A path recorded without a reference is reported only if the loader still has the module;
    // otherwise the id is dropped and the answer is empty.
    void* held = HoldIfLoaded(unheldPath);
    if (held == nullptr) {
        r.ForgetIfUnheld(module);
        return {};
    }
    dlclose(held);
    return unheldPath;
}

HMODULE ModuleFromAddress(const void* address) {
    Registry& r = TheRegistry();
    Dl_info info;
    link_map* map = nullptr;
    if (address == nullptr || dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0 ||
        map == nullptr)
        return 0;
    // The loader gives the main program an empty name in its link map.
    if (map->l_name == nullptr || map->l_name[0] == '\0') return r.exeId; // the main program
    std::string path = map->l_name;
    if (path[0] != '/') path = GetCurrentDirectory() + "/" + path;
    path = Normalize(path);
    FileId file;
    if (!IdentityOf(path, file)) return 0;
    if (file == r.exeFile) return r.exeId;
    return r.Adopt(path, file, nullptr);
}

namespace testing {

void RegisterModule(std::string_view path, SymbolTable symbols) {
    std::string resolved = ModulePath(path);
    if (resolved.empty()) return;
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // Registering a path again reuses the entry with its id and references, so a handle already
    // given out sees the new symbols at once.
    RegisteredModule& module = r.registered[Fold(resolved)];
    module.path = resolved;
    module.symbols = std::move(symbols);
}

void RemoveSymbol(std::string_view path, std::string_view name) {
    Registry& r = TheRegistry();
    std::string key = Fold(ModulePath(path));
    std::lock_guard lock(r.mutex);
    if (auto it = r.registered.find(key); it != r.registered.end())
        it->second.symbols.erase(std::string(name));
}

void ClearModules() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // nextId is not reset, so handles given out before the clearing stay unknown instead of naming
    // a module registered later.
    r.registered.clear();
    r.registeredIds.clear();
    r.counts.clear();
}

int LoadCount(std::string_view path) {
    Registry& r = TheRegistry();
    // A name that cannot be resolved gives an empty key, which LoadLibrary does not count, so the
    // answer is 0.
    std::string key = Fold(ModulePath(path));
    std::lock_guard lock(r.mutex);
    auto it = r.counts.find(key);
    return it == r.counts.end() ? 0 : it->second.loads;
}

int FreeCount(std::string_view path) {
    Registry& r = TheRegistry();
    std::string key = Fold(ModulePath(path));
    std::lock_guard lock(r.mutex);
    auto it = r.counts.find(key);
    return it == r.counts.end() ? 0 : it->second.frees;
}

bool IsLoaded(std::string_view path) {
    Registry& r = TheRegistry();
    std::string resolved = ModulePath(path);
    if (resolved.empty()) return false;
    {
        std::lock_guard lock(r.mutex);
        if (auto it = r.registered.find(Fold(resolved)); it != r.registered.end()) return it->second.refs > 0;
    }
    FileId file;
    if (!IdentityOf(resolved, file)) return false;
    if (file == r.exeFile) return true;
    // Asks the loader itself, so a file brought in as a dependency of another module counts as
    // loaded too.
    void* held = HoldIfLoaded(resolved);
    if (held != nullptr) dlclose(held);
    return held != nullptr;
}

} // namespace testing

} // namespace win
