#pragma once
// Where the recent filter expressions are written: one section of an INI file, or the same
// section as a subkey of the maker's registry key.
#include <string>

namespace host {

class TRecentExpressionStore {
public:
    virtual ~TRecentExpressionStore() = default;
    virtual void EraseSection(const std::string& section) = 0;
    virtual void WriteString(const std::string& section, const std::string& key,
                             const std::string& value) = 0;
};

class TIniExpressionStore : public TRecentExpressionStore {
public:
    explicit TIniExpressionStore(std::string fileName) : FileName_(std::move(fileName)) {}
    void EraseSection(const std::string& section) override;
    void WriteString(const std::string& section, const std::string& key, const std::string& value) override;

private:
    std::string FileName_;
};

// Below HKEY_CURRENT_USER.
inline constexpr const char* kMakerRegistryKey = "Software\\Corvane\\Kaldera";

class TRegistryExpressionStore : public TRecentExpressionStore {
public:
    explicit TRegistryExpressionStore(std::string keyPath = kMakerRegistryKey)
        : KeyPath_(std::move(keyPath)) {}
    void EraseSection(const std::string& section) override;
    void WriteString(const std::string& section, const std::string& key, const std::string& value) override;

private:
    std::string KeyPath_;
};

} // namespace host
