#pragma once
// Runs a piece of work in a child process (fork) and hands back what it sent through a pipe, so
// that a library the work calls may stop or crash its process without taking ours with it.
//
// The child sends records, each a tag byte, the payload's length in decimal, a line feed and
// the payload. Each record is written whole before the next, so what came before a crash arrives. The child
// ends with _exit: nothing of the parent's (stdio buffers, exit handlers) runs twice.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace camvyro {

struct TChildRecord {
    char Tag = 0;
    std::string_view Payload; // within the bytes it was decoded from
};

// The bytes a child sent, kept as they arrive. The buffer grows by realloc, so that a large
// answer is moved rather than copied as it grows and room not yet filled is never touched.
class TChildStream {
public:
    TChildStream() = default;
    TChildStream(TChildStream&& other) noexcept;
    TChildStream& operator=(TChildStream&& other) noexcept;
    ~TChildStream();

    // Reads until the writer closes its end (or no more memory can be had).
    void ReadFrom(int fd);
    std::string_view Bytes() const { return {Data_, Size_}; }

private:
    bool Grow();
    char* Data_ = nullptr;
    size_t Size_ = 0;
    size_t Capacity_ = 0;
};

// The child's end of the pipe.
class TChildChannel {
public:
    explicit TChildChannel(int fd) : Fd_(fd) {}
    // False when the parent can no longer be reached.
    bool Send(char tag, std::string_view payload);
    // Nothing more will be sent: the parent reads on.
    void Close();

private:
    int Fd_;
};

struct TChildOutcome {
    TChildStream Stream;
    std::vector<TChildRecord> Records; // within Stream
    bool Started = false;              // false: no child could be made (Ended says why)
    bool Exited = false;               // it ended by itself, with ExitStatus
    int ExitStatus = 0;
    std::string Ended; // how it ended when it did not exit with status 0, for messages
};

// Runs work in a child process. received, when given, sees the records as soon as the child
// has closed its end of the pipe, while the child is still ending (tearing down a large copy
// of our memory takes a while); then the child is waited for.
// A child still working after seconds is stopped (0: never).
TChildOutcome RunInChild(const std::function<void(TChildChannel&)>& work,
                         const std::function<void(const std::vector<TChildRecord>&)>& received = {},
                         unsigned seconds = 0);

// The records of a stream as the child writes it, up to the first that is not whole (a crash
// may cut the last one short); their payloads are views into stream.
std::vector<TChildRecord> DecodeChildRecords(std::string_view stream);

} // namespace camvyro
