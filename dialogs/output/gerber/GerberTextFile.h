#pragma once
// The open output file of a Gerber task. Text is gathered in memory and written in large
// pieces; lines end with carriage return and line feed. The file replaces its target only when
// closed with everything written (AtomicFile.h); until then, and after any failure, the old
// file stays.
#include "platform/win/AtomicFile.h"

#include <memory>
#include <string>
#include <string_view>

namespace dialogs {

class TGerberTextFile {
public:
    TGerberTextFile() = default;
    TGerberTextFile(const TGerberTextFile&) = delete;
    TGerberTextFile& operator=(const TGerberTextFile&) = delete;

    // Creates the file anew (the name in the platform's spelling); false when it cannot.
    bool Create(std::string_view FileName);
    bool IsOpen() const { return writer != nullptr; }
    // Writes what is left and replaces the target; false when any write failed or the file was
    // refused, and then the target is left as it was.
    bool Close();
    // Gives the file up with a reason: nothing of it replaces the target.
    void Refuse(std::string_view Reason);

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

    bool Failed() const { return !failure.empty(); }
    // "<file name>: <why>" of the first failure; empty while nothing failed.
    const std::string& Failure() const { return failure; }

private:
    // Large enough that writes cost nothing beside the formatting, small enough to stay out of
    // the session's peak memory; reserved once, with room for the longest single write.
    static constexpr size_t kFlushSize = 64 << 10;
    static constexpr size_t kReserve = 2 * kFlushSize;
    void Flush();
    void NoteFailure(std::string_view Reason);

    std::string name;
    std::unique_ptr<win::TAtomicFileWriter> writer;
    std::string pending;
    std::string failure;
};

} // namespace dialogs
