/*
 * Writes keyed strings either to an INI file or to the registry, where a section is a subkey of
 * the store's key. A registry key that cannot be opened or created ends the call without a report
 * to the caller.
 */
#include "host/RecentExpressionStore.h"

#include "platform/win/PrivateProfile.h"
#include "platform/win/Registry.h"

namespace host {

void TIniExpressionStore::EraseSection(const std::string& section) {
    win::EraseProfileSection(FileName_, section);
}

void TIniExpressionStore::WriteString(const std::string& section, const std::string& key,
                                      const std::string& value) {
    win::WriteProfileString(FileName_, section, key, value);
}

void TRegistryExpressionStore::EraseSection(const std::string& section) {
    win::HKEY key = 0;
    if (win::RegOpenKey(win::HKEY_CURRENT_USER, KeyPath_.c_str(), &key) != win::ERROR_SUCCESS) return;
    // Takes away the subkey itself too; WriteString creates it again when needed.
    win::RegDeleteTree(key, section.c_str());
    win::RegCloseKey(key);
}

void TRegistryExpressionStore::WriteString(const std::string& section, const std::string& key,
                                           const std::string& value) {
    win::HKEY sectionKey = 0;
    std::string path = KeyPath_ + "\\" + section;
    if (win::RegCreateKey(win::HKEY_CURRENT_USER, path.c_str(), &sectionKey) != win::ERROR_SUCCESS) return;
    // REG_SZ data is counted with its terminating zero, so "True" is passed as 5 bytes.
    win::RegSetValueEx(sectionKey, key.c_str(), 0, win::REG_SZ,
                       reinterpret_cast<const win::BYTE*>(value.c_str()),
                       static_cast<win::DWORD>(value.size() + 1));
    win::RegCloseKey(sectionKey);
}

} // namespace host
