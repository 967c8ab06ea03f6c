/*
 * Tests the module calls on top of the dynamic loader: names in the platform's spelling are
 * resolved to .so files, loaded, counted, searched for entry points and freed. Two small libraries
 * in the build's bin folder serve as real modules, and modules registered in the process stand
 * beside them. LoaderHas asks the loader directly, so a test can tell the module table's view from
 * what is really mapped. Loads and frees must balance, because a library left over would make a
 * later check for its absence fail.
 */
#include "platform/win/Modules.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>

namespace {

// Set by the build. The test executable has to sit in this folder as well, since bare names are
// looked up beside the executable and are expected to be found here.
const std::string kBin = PROJECT_BIN_DIR;
const std::string kProbe = kBin + "/WinModuleProbe.so";
const std::string kOther = kBin + "/WinModuleOther.so";

std::string Upper(std::string text) {
    // The cast matters: toupper is undefined for a negative char, as bytes above 127 may be.
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Backslashed(std::string text) {
    for (char& c : text)
        if (c == '/') c = '\\';
    return text;
}

std::string ExecutablePath() {
    // On Linux this link points at the running program, whatever way it was started.
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

// Whether the dynamic loader itself still has the file (asked without a lasting reference).
bool LoaderHas(const std::string& path) {
    void* dl = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (dl) dlclose(dl);
    return dl != nullptr;
}

std::string CallName(win::HMODULE module, const char* entry) {
    // Looks the entry up by name and calls it as a function without arguments that returns text. A
    // failed lookup gives "(missing)", so the comparison fails with a readable value rather than a
    // crash.
    auto fn = reinterpret_cast<const char* (*)()>(win::GetProcAddress(module, entry));
    return fn ? fn() : "(missing)";
}

class Modules : public ::testing::Test {
protected:
    // Clears on both sides of a test, as registered modules and load counts outlast a single test.
    void SetUp() override { win::testing::ClearModules(); }
    void TearDown() override { win::testing::ClearModules(); }
};

int InitServer() {
    return 1;
}
int FileLoad() {
    return 2;
}

} // namespace

TEST_F(Modules, LoadsTheSoOfADllNameFromAnySpelling) {
    struct Case {
        std::string name;
        const char* note;
    };
    const Case cases[] = {
        {kBin + "/WinModuleProbe.dll", "\".dll\" stands for \".so\""},
        {Backslashed(kBin) + "\\WinModuleProbe.DLL", "\"\\\" joins, any case of \".dll\""},
        {Upper(kBin + "/WinModuleProbe.dll"), "upper-cased folders and name"},
        {kProbe, "the file's own name"},
        {"WinModuleProbe.dll", "a bare name: the executable's folder"},
        {"winmoduleprobe.DLL", "a bare name in another case"},
        {kBin + "/../bin/./WinModuleProbe.dll", "a path with \"..\" and \".\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        // Each case starts with the file unloaded; otherwise a spelling that resolves wrongly
        // could pass on a module left from the case before.
        ASSERT_FALSE(LoaderHas(kProbe));
        win::HMODULE module = win::LoadLibrary(c.name);
        ASSERT_GT(module, 0);
        // The name comes back as the real file's path, whichever spelling was asked for.
        EXPECT_EQ(win::GetModuleFileName(module), kProbe);
        EXPECT_EQ(CallName(module, "ProbeName"), "probe");
        EXPECT_TRUE(win::testing::IsLoaded(c.name));
        EXPECT_EQ(win::FreeLibrary(module), win::True);
        EXPECT_FALSE(LoaderHas(kProbe));
    }
}

TEST_F(Modules, RelativePathWithAFolderGoesFromTheCurrentFolder) {
    ScratchFolder s;
    ASSERT_EQ(chdir(s.root().c_str()), 0);
    // The path leads from the scratch folder back to the bin folder. Its "/" makes it a path with
    // a folder rather than a bare name, so the current folder is its starting point.
    std::string relative = std::filesystem::relative(kBin, s.root()).string() + "/WinModuleProbe.dll";
    win::HMODULE module = win::LoadLibrary(relative);
    ASSERT_GT(module, 0);
    EXPECT_EQ(win::GetModuleFileName(module), kProbe);
    EXPECT_EQ(win::FreeLibrary(module), win::True);
}

TEST_F(Modules, AlreadyLoadedIsFoundWithoutAnExtraReference) {
    // Asking for a handle does not load the file.
    EXPECT_EQ(win::GetModuleHandle(kProbe), 0);
    win::HMODULE module = win::LoadLibrary("WinModuleProbe.dll");
    ASSERT_GT(module, 0);
    for (const std::string& name :
         {kProbe, Upper(kBin) + "\\WINMODULEPROBE.DLL", std::string("WinModuleProbe.dll")}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(win::GetModuleHandle(name), module);
    }
    EXPECT_EQ(win::GetModuleHandle(kOther), 0);
    // One FreeLibrary for the one LoadLibrary unloads it: asking took no reference.
    EXPECT_EQ(win::FreeLibrary(module), win::True);
    EXPECT_FALSE(LoaderHas(kProbe));
    EXPECT_EQ(win::GetModuleHandle(kProbe), 0);
    // An id whose module is gone gives an empty name.
    EXPECT_EQ(win::GetModuleFileName(module), "");
}

TEST_F(Modules, OneIdPerLoadedFileAndCountsOfLoadsAndFrees) {
    // Each step: the call, whether it succeeds, the loader still has the file, the counts after it.
    enum Op { Load, Free };
    struct Step {
        Op op;
        std::string name;
        bool ok;
        bool loaded;
        int loads;
        int frees;
    };
    // The second load uses another spelling but must return the same id and raise the same count.
    // The first free leaves one reference, so the file stays mapped; the second unloads it. The
    // third fails and is not counted, so frees stays at 2.
    const Step steps[] = {
        {Load, kProbe, true, true, 1, 0}, {Load, "WINMODULEPROBE.dll", true, true, 2, 0},
        {Free, "", true, true, 2, 1},     {Free, "", true, false, 2, 2},
        {Free, "", false, false, 2, 2}, // the id died: it names no module any more
    };
    win::HMODULE id = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.op == Load ? "load " : "free ") + s.name);
        if (s.op == Load) {
            win::HMODULE got = win::LoadLibrary(s.name);
            EXPECT_EQ(got > 0, s.ok);
            // The first load fixes the id that the later loads and frees are checked against.
            if (id == 0) id = got;
            EXPECT_EQ(got, id);
        } else {
            EXPECT_EQ(win::FreeLibrary(id), s.ok ? win::True : win::False);
        }
        EXPECT_EQ(LoaderHas(kProbe), s.loaded);
        EXPECT_EQ(win::testing::IsLoaded(kProbe), s.loaded);
        // Counts belong to the file and not to the spelling, so a lower-cased path finds the loads
        // made under other names.
        EXPECT_EQ(win::testing::LoadCount(kBin + "/winmoduleprobe.dll"), s.loads);
        EXPECT_EQ(win::testing::FreeCount(kProbe), s.frees);
    }
    // The id died with the last reference: a new load gets a new one, never an old one.
    win::HMODULE again = win::LoadLibrary(kProbe);
    EXPECT_GT(again, id);
    win::HMODULE other = win::LoadLibrary(kOther);
    EXPECT_GT(other, again);
    EXPECT_EQ(CallName(other, "OtherName"), "other");
    // The same file is loaded again at this point, but under a new id, so the old one still frees
    // nothing.
    EXPECT_EQ(win::FreeLibrary(id), win::False);
    EXPECT_EQ(win::FreeLibrary(other), win::True);
    EXPECT_EQ(win::FreeLibrary(again), win::True);
}

TEST_F(Modules, MissingLibrariesAndEntryPoints) {
    ScratchFolder s;
    // A file that exists but is no library: the name resolves, and the load itself has to fail.
    s.file("NotAModule.so", "text");
    struct Case {
        std::string name;
    };
    // The last name holds a null character, 17 + 1 + 1 = 19 characters, so its length is given by
    // hand. Code that stopped at the null would find the real WinModuleProbe.so.
    const Case missing[] = {{kBin + "/NoSuchModule.dll"},
                            {"NoSuchModule.dll"},
                            {s.path("NotAModule.dll")},
                            {s.root()},
                            {std::string("WinModuleProbe.so\0x", 19)}};
    for (const Case& c : missing) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(win::LoadLibrary(c.name), 0);
        EXPECT_EQ(win::GetModuleHandle(c.name), 0);
    }
    // The full path and the bare name resolve to one file, so their failed loads add up to 2; the
    // handle lookups in the loop are not counted.
    EXPECT_EQ(win::testing::LoadCount("NoSuchModule.dll"), 2); // named twice, both failed
    EXPECT_EQ(win::LoadLibrary(""), 0);

    win::HMODULE probe = win::LoadLibrary("WinModuleProbe.dll");
    ASSERT_GT(probe, 0);
    struct Entry {
        win::HMODULE module;
        std::string name;
        bool found;
    };
    // The entry name with a null inside is 9 + 1 + 1 = 11 characters long; cut at the null it
    // would match the real "ProbeName". Module 0 has no entries either, although GetModuleFileName
    // accepts 0.
    const Entry entries[] = {
        {probe, "ProbeName", true},
        {probe, "ProbeOwnFileName", true},
        {probe, "NoSuchEntry", false},
        {probe, "probename", false}, // entry points are named exactly
        {probe, "malloc", false},    // a symbol of a library it depends on is not its own
        {probe, "", false},
        {probe, std::string("ProbeName\0x", 11), false},
        {0, "ProbeName", false},
        {-1, "ProbeName", false},
        {99999, "ProbeName", false},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(win::GetProcAddress(e.module, e.name) != nullptr, e.found);
    }
    for (win::HMODULE unknown : {0, -1, 99999}) EXPECT_EQ(win::FreeLibrary(unknown), win::False);
    // 0 is left out here because it stands for the executable and returns its path.
    for (win::HMODULE unknown : {-1, 99999}) EXPECT_EQ(win::GetModuleFileName(unknown), "");
    EXPECT_EQ(win::FreeLibrary(probe), win::True);
}

TEST_F(Modules, BareNamesAreNotSearchedOnTheLoaderPath) {
    // The loader would find these by its own search; a bare name means the executable's
    // folder only.
    void* libm = dlopen("libm.so.6", RTLD_NOW);
    // With libm surely in the process, the zero handles below show that bare names are not
    // answered from the loader's own list.
    ASSERT_NE(libm, nullptr);
    EXPECT_EQ(win::LoadLibrary("libm.so.6"), 0);
    EXPECT_EQ(win::GetModuleHandle("libm.so.6"), 0);
    EXPECT_EQ(win::GetModuleHandle("libc.so.6"), 0);
    dlclose(libm);
    // Nor in the current folder.
    ScratchFolder s;
    // The copy gets a name that the bin folder does not have, so only a search of the current
    // folder could find it.
    std::filesystem::copy_file(kOther, s.path("CwdOnly.so"));
    ASSERT_EQ(chdir(s.root().c_str()), 0);
    EXPECT_EQ(win::LoadLibrary("CwdOnly.dll"), 0);
    // The leading ".\" turns the bare name into a path, which is resolved from the current folder.
    win::HMODULE here = win::LoadLibrary(".\\CwdOnly.dll");
    ASSERT_GT(here, 0);
    EXPECT_EQ(win::GetModuleFileName(here), s.path("CwdOnly.so"));
    EXPECT_EQ(win::FreeLibrary(here), win::True);
}

TEST_F(Modules, TheExecutablesOwnModule) {
    // An empty name asks for the executable itself; the module calls below have to agree on this
    // id, whether they start from an address or from a path.
    win::HMODULE exe = win::GetModuleHandle("");
    EXPECT_GT(exe, 0);
    EXPECT_EQ(win::GetModuleFileName(0), ExecutablePath());
    EXPECT_EQ(win::GetModuleFileName(exe), ExecutablePath());
    EXPECT_EQ(win::ModuleFromAddress(reinterpret_cast<const void*>(&InitServer)), exe);
    EXPECT_EQ(win::LoadLibrary(ExecutablePath()), exe);
    EXPECT_EQ(win::GetModuleHandle(Upper(ExecutablePath())), exe);
    EXPECT_EQ(win::FreeLibrary(exe), win::True); // never unloaded
    EXPECT_EQ(win::GetModuleFileName(exe), ExecutablePath());
}

TEST_F(Modules, AModuleLearnsItsOwnFileName) {
    win::HMODULE probe = win::LoadLibrary(Upper(kBin) + "/WinModuleProbe.dll");
    ASSERT_GT(probe, 0);
    // The cast has to match the entry's real signature, a buffer and its size in and a length out,
    // since GetProcAddress returns an untyped address.
    auto ownFileName =
        reinterpret_cast<int32_t (*)(char*, int32_t)>(win::GetProcAddress(probe, "ProbeOwnFileName"));
    ASSERT_NE(ownFileName, nullptr);
    char buffer[win::MAX_PATH];
    // The length leaves out the terminating null, as kProbe.size() does.
    EXPECT_EQ(ownFileName(buffer, sizeof buffer), int32_t(kProbe.size()));
    EXPECT_EQ(std::string(buffer), kProbe);
    char small[8];
    // With 8 bytes, 7 characters fit beside the terminating null.
    EXPECT_EQ(ownFileName(small, sizeof small), 7); // cut at the buffer's size
    // An entry's address leads back to the module that holds it, which is how code can find its
    // own module.
    EXPECT_EQ(win::ModuleFromAddress(win::GetProcAddress(probe, "ProbeName")), probe);
    EXPECT_EQ(win::ModuleFromAddress(nullptr), 0);

    // A library the loader brought in is known by address too, but holds no reference here.
    win::HMODULE platform = win::ModuleFromAddress(reinterpret_cast<const void*>(&win::LoadLibrary));
    ASSERT_GT(platform, 0);
    EXPECT_EQ(std::filesystem::path(win::GetModuleFileName(platform)).filename(), "libplatform_win.so");
    // C++ functions are exported under mangled names that encode their parameters, so a change to
    // the signature of LoadLibrary breaks this lookup until the text is changed too.
    EXPECT_EQ(
        win::GetProcAddress(platform, "_ZN3win11LoadLibraryESt17basic_string_viewIcSt11char_traitsIcEE"),
        reinterpret_cast<void*>(&win::LoadLibrary));
    // No LoadLibrary call took a reference on this module, so there is none to give back.
    EXPECT_EQ(win::FreeLibrary(platform), win::False);
    EXPECT_EQ(win::FreeLibrary(probe), win::True);
}

TEST_F(Modules, RegisteredInProcessModulesBehaveAsRealOnes) {
    using win::testing::SymbolTable;
    const std::string engine = "/NoSuchRoot/Engine/CAMVyro.dll";
    win::testing::RegisterModule(engine, SymbolTable{{"InitServer", reinterpret_cast<void*>(&InitServer)},
                                                     {"FileLoad", reinterpret_cast<void*>(&FileLoad)}});
    // Uses another spelling on purpose: the removal has to find the module by its resolved path,
    // not by the text it was registered with.
    win::testing::RemoveSymbol("\\nosuchroot\\ENGINE\\camvyro.DLL", "FileLoad");
    win::testing::RegisterModule("Plotwise.dll",
                                 SymbolTable{{"InitServer", reinterpret_cast<void*>(&InitServer)}});
    // A registered module stands in for a real file of that path.
    win::testing::RegisterModule(kBin + "/WinModuleOther.dll", SymbolTable{});

    struct Case {
        std::string registered;
        std::string spelling;
        std::string fileName;
        const char* entry;
        bool found;
    };
    // The file name keeps the letter case of the registration, even when loaded as "CAMVYRO"-style
    // variants, and ends in ".so". A registered bare name lands in the executable's folder. The
    // last case has an empty symbol table, so "OtherName" is not found although the real file
    // exports it.
    const Case cases[] = {
        {engine, "\\NOSUCHROOT\\engine\\camvyro.dll", "/NoSuchRoot/Engine/CAMVyro.so", "InitServer", true},
        {engine, engine, "/NoSuchRoot/Engine/CAMVyro.so", "FileLoad", false}, // removed
        {"Plotwise.dll", "PLOTWISE.DLL", kBin + "/Plotwise.so", "InitServer", true},
        {kOther, "WinModuleOther.dll", kOther, "OtherName", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spelling);
        EXPECT_EQ(win::GetModuleHandle(c.spelling), 0); // not loaded until LoadLibrary
        EXPECT_FALSE(win::testing::IsLoaded(c.registered));
        // Counts carry over between cases. The first engine case leaves 3 loads and 3 frees, so
        // the next one has to compare differences.
        int loads = win::testing::LoadCount(c.registered), frees = win::testing::FreeCount(c.spelling);
        win::HMODULE first = win::LoadLibrary(c.spelling);
        ASSERT_GT(first, 0);
        win::HMODULE second = win::LoadLibrary(c.registered);
        EXPECT_EQ(second, first);
        EXPECT_EQ(win::GetModuleHandle(c.registered), first);
        EXPECT_EQ(win::GetModuleFileName(first), c.fileName);
        EXPECT_EQ(win::GetProcAddress(first, c.entry) != nullptr, c.found);
        EXPECT_EQ(win::GetProcAddress(first, "NoSuchEntry"), nullptr);
        EXPECT_TRUE(win::testing::IsLoaded(c.spelling));
        EXPECT_FALSE(LoaderHas(kOther)); // no file was loaded for it
        EXPECT_EQ(win::FreeLibrary(first), win::True);
        // Two loads need two frees; after the first one the module still counts as loaded.
        EXPECT_TRUE(win::testing::IsLoaded(c.registered));
        EXPECT_EQ(win::FreeLibrary(first), win::True);
        EXPECT_FALSE(win::testing::IsLoaded(c.registered));
        // This free fails and is not counted, so frees rises by 2 and not 3.
        EXPECT_EQ(win::FreeLibrary(first), win::False);
        EXPECT_EQ(win::GetModuleHandle(c.registered), 0);
        EXPECT_EQ(win::GetModuleFileName(first), "");
        EXPECT_EQ(win::testing::LoadCount(c.spelling), loads + 2);
        EXPECT_EQ(win::testing::FreeCount(c.registered), frees + 2);
        win::HMODULE again = win::LoadLibrary(c.registered);
        EXPECT_GT(again, first); // ids are never reused
        EXPECT_EQ(win::FreeLibrary(again), win::True);
    }
    // Forgotten: the real file is found again.
    win::testing::ClearModules();
    EXPECT_EQ(win::LoadLibrary(engine), 0);
    // Clearing also reset the counts: the 1 is the failed load just above.
    EXPECT_EQ(win::testing::LoadCount(engine), 1);
    win::HMODULE other = win::LoadLibrary("WinModuleOther.dll");
    // The real library's entry answers now, where the registered module had hidden it.
    EXPECT_EQ(CallName(other, "OtherName"), "other");
    EXPECT_EQ(win::FreeLibrary(other), win::True);
}
