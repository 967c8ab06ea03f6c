#pragma once
// The open output file of a Gerber task. Text is gathered in memory and written in large
// pieces; lines end with carriage return and line feed.
#include <cstdio>
#include <string>
#include <string_view>

namespace dialogs {

class TGerberTextFile {
public:
    TGerberTextFile() = default;
    ~TGerberTextFile() { Close(); }
    TGerberTextFile(const TGerberTextFile&) = delete;
    TGerberTextFile& operator=(const TGerberTextFile&) = delete;

    // Creates the file anew (the name in the platform's spelling); false when it cannot.
    bool Create(std::string_view FileName);
    bool IsOpen() const { return file != nullptr; }
    void Close();

    void Write(std::string_view text) {
        pending.append(text);
        if (pending.size() >= kFlushSize) Flush();
    }
    void WriteLine(std::string_view text) {
        Write(text);
        Write("\r\n");
    }
    // The text written so far that is still in memory; the caller may append to it.
    std::string& Pending() { return pending; }

private:
    static constexpr size_t kFlushSize = 1 << 20;
    void Flush();
    std::FILE* file = nullptr;
    std::string pending;
};

} // namespace dialogs
