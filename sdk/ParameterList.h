#pragma once
// Process-parameter strings: "Name=Value|Name=Value" as the platform hands them to a process.
// Names are trimmed and compared without regard to case, the first entry of a name wins and
// entries without "=" are dropped. There is no escape: a value cannot hold "|".
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Names are compared and kept at most this long; values read by GetState_Parameter too.
inline constexpr size_t kParameterTextLimit = 255;
// The longest string the lookup cache takes; longer ones are refused (the lookup answers False).
inline constexpr size_t kParameterCacheLimit = 63999;

struct TParameter {
    std::string Name;
    std::string Value;
};

// The entries of one string in text order.
class TParameterList {
public:
    std::vector<TParameter> Items;

    // The first entry whose name equals the given one, both trimmed and upper-cased.
    const TParameter* Find(std::string_view name) const;
    TParameter* Find(std::string_view name);
    void Clear() { Items.clear(); }
};

void ParseParameters(TParameterList& list, std::string_view text);

// Writes the list into the buffer of the given size. An entry that does not fit is not written
// (nor any after it), so the text never holds a cut entry; answers false when one was left out.
bool BuildParameters(const TParameterList& list, char* buffer, size_t size);

// Reads through the process-wide cache: the same string is parsed only once.
// Value is the entry's value cut to 255 characters, then trimmed.
bool GetState_Parameter(const char* Parameters, const char* Name, std::string& Value);
// The same with texts of any length passed through 255-character limits.
bool GetState_ParameterAsString(const std::string& Parameters, const std::string& Name, std::string& Value);
// The whole value, untrimmed, into the caller's buffer (cut to its size). The buffer is emptied
// first; without a buffer the cache is refreshed and the answer is false.
bool GetState_ParameterAsPChar(const char* Parameters, const char* Name, char* Buffer, size_t BufferSize);

// Sets Name to the trimmed Value (appending the entry when absent) and rewrites the string in
// normal form into its own buffer of the given size; answers false when an entry did not fit.
bool SetState_Parameter(char* Parameters, size_t ParametersSize, const char* Name, const char* Value);

} // namespace host
