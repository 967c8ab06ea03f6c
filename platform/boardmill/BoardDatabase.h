#pragma once
// The stand-in editor's object store: boards keyed by file name, and objects (primitives,
// nets, classes, rules, the board outline) keyed by handle. Header-only plain data, so that
// tests reach it through the test-control interface and seed or read it directly.
//
// Every value a query exchanges is a named field of its board or object, so that the queries
// sharing a value (QueryPrimitive and QueryTrack both see "X") agree, and a saved board holds
// exactly what was written. A field never written reads as 0, 0.0 or an empty text.
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace boardmill {

using TFieldValue = std::variant<int64_t, double, std::string>;

struct TFields {
    std::map<std::string, TFieldValue> Values;

    int64_t Integer(const std::string& name) const {
        auto it = Values.find(name);
        return it != Values.end() && std::holds_alternative<int64_t>(it->second)
                   ? std::get<int64_t>(it->second)
                   : 0;
    }
    double Real(const std::string& name) const {
        auto it = Values.find(name);
        return it != Values.end() && std::holds_alternative<double>(it->second) ? std::get<double>(it->second)
                                                                                : 0.0;
    }
    std::string Text(const std::string& name) const {
        auto it = Values.find(name);
        return it != Values.end() && std::holds_alternative<std::string>(it->second)
                   ? std::get<std::string>(it->second)
                   : std::string();
    }
    bool Has(const std::string& name) const { return Values.count(name) != 0; }
    void Set(const std::string& name, TFieldValue value) { Values[name] = std::move(value); }
    friend bool operator==(const TFields&, const TFields&) = default;
};

// Object kinds the store itself treats apart.
inline constexpr uint8_t kObjectNet = 8;
inline constexpr uint8_t kObjectPolygon = 10;
inline constexpr uint8_t kObjectRule = 14;
inline constexpr uint8_t kObjectBoardOutline = 21;

struct TBoardObject {
    int32_t Handle = 0;
    uint8_t Kind = 0;
    int32_t Board = 0; // the board it was added to, 0 while on none
    TFields Fields;
};

struct TBoard {
    int32_t Handle = 0;
    std::string FileName;
    TFields Fields;
    std::vector<int32_t> Objects; // in the order they were added
};

// The fields that hold a handle: a saved board names the object by its place instead.
inline bool IsHandleField(const std::string& name) {
    return name == "Net" || name == "Second" || name == "NameText" || name == "SecondText" ||
           name == "Outline";
}

} // namespace boardmill
