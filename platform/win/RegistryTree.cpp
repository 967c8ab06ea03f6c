#include "platform/win/RegistryTree.h"

#include <algorithm>
#include <charconv>

namespace win {
namespace {

std::string Escape(std::string_view text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (c == '%' || c == '\t' || c == '\r' || c == '\n') {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string Unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned value = 0;
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16).ptr == text.data() + i + 3) {
            out += static_cast<char>(value);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return fields;
        line.remove_prefix(tab + 1);
    }
}

void SerializeKey(const RegistryKey& key, const std::string& path, std::string& out) {
    out += "key\t" + Escape(path) + "\n";
    for (const RegistryValue& value : key.Values) {
        if (value.Type == REG_DWORD)
            out += "dword\t" + Escape(value.Name) + "\t" + std::to_string(value.Number) + "\n";
        else
            out += "sz\t" + Escape(value.Name) + "\t" + Escape(value.Text) + "\n";
    }
    for (const auto& [name, sub] : key.SubKeys)
        SerializeKey(*sub, path.empty() ? sub->Name : path + "\\" + sub->Name, out);
}

// One line of the file applied to the tree; current is the key the last "key" line named.
void ParseLine(std::string_view line, RegistryKey& root, RegistryKey*& current) {
    std::vector<std::string_view> fields = SplitTabs(line);
    if (fields[0] == "key" && fields.size() == 2) {
        current = root.Create(Unescape(fields[1]));
    } else if (fields[0] == "sz" && fields.size() == 3) {
        current->SetValue(RegistryValue{Unescape(fields[1]), REG_SZ, Unescape(fields[2]), 0});
    } else if (fields[0] == "dword" && fields.size() == 3) {
        uint32_t number = 0;
        std::string_view digits = fields[2];
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error == std::errc() && end == digits.data() + digits.size())
            current->SetValue(RegistryValue{Unescape(fields[1]), REG_DWORD, {}, number});
    }
}

} // namespace

std::vector<std::string_view> RegistryPathNames(std::string_view path) {
    std::vector<std::string_view> names;
    while (!path.empty()) {
        size_t slash = path.find('\\');
        std::string_view name = path.substr(0, slash);
        if (!name.empty()) names.push_back(name);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return names;
}

RegistryKey* RegistryKey::Find(std::string_view path) {
    RegistryKey* key = this;
    for (std::string_view name : RegistryPathNames(path)) {
        auto it = key->SubKeys.find(name);
        if (it == key->SubKeys.end()) return nullptr;
        key = it->second.get();
    }
    return key;
}

RegistryKey* RegistryKey::Create(std::string_view path) {
    RegistryKey* key = this;
    for (std::string_view name : RegistryPathNames(path)) {
        auto it = key->SubKeys.find(name);
        if (it == key->SubKeys.end()) {
            auto sub = std::make_unique<RegistryKey>();
            sub->Name = name;
            it = key->SubKeys.emplace(std::string(name), std::move(sub)).first;
        }
        key = it->second.get();
    }
    return key;
}

bool RegistryKey::Remove(std::string_view path) {
    std::vector<std::string_view> names = RegistryPathNames(path);
    if (names.empty()) return false;
    RegistryKey* parent = this;
    for (size_t i = 0; i + 1 < names.size() && parent; ++i) {
        auto it = parent->SubKeys.find(names[i]);
        parent = it == parent->SubKeys.end() ? nullptr : it->second.get();
    }
    if (parent == nullptr) return false;
    auto it = parent->SubKeys.find(names.back());
    if (it == parent->SubKeys.end()) return false;
    parent->SubKeys.erase(it);
    return true;
}

RegistryValue* RegistryKey::FindValue(std::string_view name) {
    auto it = std::find_if(Values.begin(), Values.end(),
                           [&](const RegistryValue& value) { return EqualsNoCase(value.Name, name); });
    return it == Values.end() ? nullptr : &*it;
}

void RegistryKey::SetValue(RegistryValue value) {
    if (RegistryValue* existing = FindValue(value.Name)) {
        value.Name = existing->Name;
        *existing = std::move(value);
    } else {
        Values.push_back(std::move(value));
    }
}

bool RegistryKey::RemoveValue(std::string_view name) {
    auto it = std::find_if(Values.begin(), Values.end(),
                           [&](const RegistryValue& value) { return EqualsNoCase(value.Name, name); });
    if (it == Values.end()) return false;
    Values.erase(it);
    return true;
}

std::string SerializeRegistry(const RegistryKey& root) {
    std::string out;
    SerializeKey(root, "", out);
    return out;
}

std::unique_ptr<RegistryKey> ParseRegistry(std::string_view text) {
    auto root = std::make_unique<RegistryKey>();
    RegistryKey* current = root.get();
    while (!text.empty()) {
        size_t newline = text.find('\n');
        ParseLine(text.substr(0, newline), *root, current);
        if (newline == std::string_view::npos) break;
        text.remove_prefix(newline + 1);
    }
    return root;
}

} // namespace win
