#pragma once
// The engine's call log: every entry's name and its typed arguments, in call order.
// Header-only so that tests read it through the test-control interface.
// - Enabled off: Record does nothing; callers test Enabled first, so an unlogged call costs a
//   branch and no argument is converted.
// - Kept calls are bounded: past Capacity the older half is dropped, so a test reads the
//   latest calls and a long session cannot grow the log without end.
// - The trace file gets one line per recorded call, whether calls are kept or not.
#include "platform/win/Buffer.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

namespace camvyro {

struct TLogValue {
    enum class TKind { Byte, Integer, Real, Text, Address };
    TKind Kind = TKind::Integer;
    int64_t Integer = 0; // a byte, an integer, or 1 for a non-null address
    double Real = 0;
    std::string Text;
    friend bool operator==(const TLogValue&, const TLogValue&) = default;
};

struct TLogCall {
    std::string Name;
    std::vector<TLogValue> Arguments;
};

class TCallLog {
public:
    bool Enabled = true;
    size_t Capacity = size_t(1) << 20;
    bool Keep = true; // keep the calls in memory, for Calls
    std::vector<TLogCall> Calls;
    // When set, every recorded call is also written to it as one line, so that a session run
    // outside a test shows what reached the engine.
    std::FILE* Trace = nullptr;

    // Records one call; does nothing while logging is off.
    template <class... Args> void Record(const char* name, Args... args) {
        if (!Enabled) return;
        TLogCall call{name, {Value(args)...}};
        if (Trace) WriteTrace(call);
        if (Keep) KeepCall(std::move(call));
    }

    // "Name(1, 2.5, "text", &)": texts quoted, addresses as "&".
    static std::string Describe(const TLogCall& call) {
        std::string line = call.Name + "(";
        for (size_t i = 0; i < call.Arguments.size(); ++i) {
            const TLogValue& v = call.Arguments[i];
            if (i > 0) line += ", ";
            switch (v.Kind) {
            case TLogValue::TKind::Real:
                line += RealText(v.Real);
                break;
            case TLogValue::TKind::Text:
                line += "\"" + v.Text + "\"";
                break;
            case TLogValue::TKind::Address:
                line += v.Integer ? "&" : "null";
                break;
            default:
                line += std::to_string(v.Integer);
                break;
            }
        }
        return line + ")";
    }

    static TLogValue Value(uint8_t v) { return {TLogValue::TKind::Byte, v, 0, {}}; }
    static TLogValue Value(int16_t v) { return {TLogValue::TKind::Integer, v, 0, {}}; }
    static TLogValue Value(int32_t v) { return {TLogValue::TKind::Integer, v, 0, {}}; }
    static TLogValue Value(double v) { return {TLogValue::TKind::Real, 0, v, {}}; }
    // Texts are read no further than a buffer of the smallest size the system passes.
    static TLogValue Value(char* v) {
        return {TLogValue::TKind::Text, 0, 0, std::string(win::BufferText(v, 256))};
    }
    // A text the engine holds itself, whole.
    static TLogValue Value(const std::string& v) { return {TLogValue::TKind::Text, 0, 0, v}; }
    template <class T> static TLogValue Value(T* v) {
        return {TLogValue::TKind::Address, v != nullptr, 0, {}};
    }

private:
    static std::string RealText(double v) {
        char buffer[32];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
        return error == std::errc() ? std::string(buffer, end) : std::string("?");
    }
    void WriteTrace(const TLogCall& call) {
        const std::string line = Describe(call);
        std::fwrite(line.data(), 1, line.size(), Trace);
        std::fputc('\n', Trace);
    }
    void KeepCall(TLogCall call) {
        if (Calls.size() >= Capacity)
            Calls.erase(Calls.begin(), Calls.begin() + std::ptrdiff_t(Calls.size() / 2));
        Calls.push_back(std::move(call));
    }
};

} // namespace camvyro
