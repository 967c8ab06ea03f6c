// The catalogue holds every form of the system: each form class of the source tree that no
// other class derives from has its entry, so no form goes without its picture and its checks.
#include "tools/formshots/FormCatalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

using namespace formshots;

namespace {

// Class name -> the name of its first base, without namespaces, from every header of the folders.
std::map<std::string, std::string> FirstBases() {
    const std::regex declaration(R"(class\s+(T\w+)\s*(?:final\s*)?:\s*public\s+(?:\w+::)*(\w+))");
    std::map<std::string, std::string> bases;
    for (const char* folder : {"host", "dialogs", "server", "panel"}) {
        for (const auto& file :
             std::filesystem::recursive_directory_iterator(PROJECT_SOURCE_ROOT "/" + std::string(folder))) {
            if (file.path().extension() != ".h") continue;
            std::ifstream in(file.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (std::sregex_iterator m(source.begin(), source.end(), declaration), end; m != end; ++m)
                bases[(*m)[1]] = (*m)[2];
        }
    }
    return bases;
}

bool IsForm(std::string name, const std::map<std::string, std::string>& bases) {
    for (auto base = bases.find(name); base != bases.end(); base = bases.find(name)) {
        name = base->second;
        if (name == "TForm" || name == "TCustomForm") return true;
    }
    return false;
}

TEST(FormCatalogue, HoldsEveryFormThatNoOtherFormDerivesFrom) {
    const std::map<std::string, std::string> bases = FirstBases();
    std::set<std::string> derivedFrom;
    for (const auto& [name, base] : bases) derivedFrom.insert(base);
    std::set<std::string> forms;
    for (const auto& [name, base] : bases)
        if (IsForm(name, bases) && !derivedFrom.count(name)) forms.insert(name);
    ASSERT_FALSE(forms.empty());

    std::set<std::string> listed;
    for (const TFormEntry& entry : FormCatalogue()) {
        EXPECT_TRUE(listed.insert(entry.ClassName).second) << entry.ClassName << " is listed twice";
        EXPECT_TRUE(forms.count(entry.ClassName)) << entry.ClassName << " is no form class of the tree";
    }
    for (const std::string& form : forms)
        EXPECT_TRUE(listed.count(form)) << form << " is not in the catalogue";
}

} // namespace
