/*
 * Turns the registry tree into text and back, and finds, adds and removes its keys and values.
 * SerializeRegistry walks the tree from the root, parents before children; ParseRegistry cuts the
 * text into lines, and ParseLine replays each one on a new tree through Create and SetValue. Both
 * directions depend on line order, since a value line belongs to the key line last seen. A key's
 * value list and its name index have to change together, which SetValue and RemoveValue see to.
 */
#include "platform/win/RegistryTree.h"

#include <charconv>

namespace win {
namespace {

// Bytes are taken as unsigned so that the shift and the mask give indexes 0 to 15: a tab, 0x09,
// becomes "%09". "%" itself becomes "%25", which lets Unescape tell an escape from plain text.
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
        // Both digits must be present and read as hexadecimal, or the "%" stays plain text: "%41"
        // gives "A", while "%4" and "%zz" come back unchanged.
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
    // Values go out before the subkeys, because a subkey's key line would make ParseLine attach
    // them to that subkey.
    for (const RegistryValue& value : key.Values()) {
        if (value.Type == REG_DWORD)
            out += "dword\t" + Escape(value.Name) + "\t" + std::to_string(value.Number) + "\n";
        else
            out += "sz\t" + Escape(value.Name) + "\t" + Escape(value.Text) + "\n";
    }
    for (const auto& [name, sub] : key.SubKeys)
        SerializeKey(*sub, path.empty() ? sub->Name : path + "\\" + sub->Name, out);
}

// One line of the file applied to the tree; current is the key the last "key" line named.
// False when the line does not read.
bool ParseLine(std::string_view line, RegistryKey& root, RegistryKey*& current) {
    std::vector<std::string_view> fields = SplitTabs(line);
    if (fields[0] == "key" && fields.size() == 2) {
        current = root.Create(Unescape(fields[1]));
        return true;
    }
    if (fields[0] == "sz" && fields.size() == 3) {
        current->SetValue(RegistryValue{Unescape(fields[1]), REG_SZ, Unescape(fields[2]), 0});
        return true;
    }
    if (fields[0] == "dword" && fields.size() == 3) {
        uint32_t number = 0;
        std::string_view digits = fields[2];
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The whole field must be a number that fits 32 bits: "12x" and "4294967296" are refused
        // before the tree is touched.
        if (error != std::errc() || end != digits.data() + digits.size()) return false;
        current->SetValue(RegistryValue{Unescape(fields[1]), REG_DWORD, {}, number});
        return true;
    }
    return false;
}

} // namespace

std::vector<std::string_view> RegistryPathNames(std::string_view path) {
    std::vector<std::string_view> names;
    while (!path.empty()) {
        size_t slash = path.find('\\');
        std::string_view name = path.substr(0, slash);
        if (!name.empty()) names.push_back(name);
        // npos + 1 wraps to 0, so without this stop the last name would be read again for ever.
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
    // Walks to the parent of the last name, since erasing needs the map that holds the key. A name
    // missing on the way ends the loop with null.
    for (size_t i = 0; i + 1 < names.size() && parent; ++i) {
        auto it = parent->SubKeys.find(names[i]);
        parent = it == parent->SubKeys.end() ? nullptr : it->second.get();
    }
    if (parent == nullptr) return false;
    auto it = parent->SubKeys.find(names.back());
    if (it == parent->SubKeys.end()) return false;
    // The map owns the key, so this destroys its whole subtree, and pointers into it from Find or
    // Create dangle.
    parent->SubKeys.erase(it);
    return true;
}

// The pointer leads into values_, so use it before a value is added or removed.
RegistryValue* RegistryKey::FindValue(std::string_view name) {
    auto it = valueIndex_.find(LowerAscii(name));
    return it == valueIndex_.end() ? nullptr : &values_[it->second];
}

void RegistryKey::SetValue(RegistryValue value) {
    // The index stored is the place push_back is about to fill; for a known name the entry stays
    // as it is.
    auto [it, added] = valueIndex_.try_emplace(LowerAscii(value.Name), values_.size());
    if (added) {
        values_.push_back(std::move(value));
        return;
    }
    RegistryValue& existing = values_[it->second];
    // The first spelling stays: setting "SIZE" over "Size" replaces type and data, but the value
    // is still listed as "Size".
    value.Name = existing.Name;
    existing = std::move(value);
}

bool RegistryKey::RemoveValue(std::string_view name) {
    auto it = valueIndex_.find(LowerAscii(name));
    if (it == valueIndex_.end()) return false;
    const size_t removed = it->second;
    valueIndex_.erase(it);
    values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(removed));
    // Values behind the removed one moved up a place: after index 1 of three goes, the entry
    // holding 2 must hold 1.
    for (auto& entry : valueIndex_)
        if (entry.second > removed) --entry.second;
    return true;
}

std::string SerializeRegistry(const RegistryKey& root) {
    std::string out;
    SerializeKey(root, "", out);
    return out;
}

RegistryFile ParseRegistry(std::string_view text) {
    RegistryFile file{std::make_unique<RegistryKey>(), false};
    // Value lines ahead of the first key line go to the root.
    RegistryKey* current = file.Root.get();
    while (!text.empty()) {
        size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // Escape never leaves a raw carriage return in a name or text, so one at the line's end
        // belongs to the line break.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && !ParseLine(line, *file.Root, current)) file.Damaged = true;
        if (newline == std::string_view::npos) break;
        text.remove_prefix(newline + 1);
    }
    return file;
}

} // namespace win
