/*
 * Forks a child to do a piece of work and brings its answer back over a pipe. Data runs from the
 * channel's Send through the pipe into the parent's stream buffer, which the decoder cuts into
 * records that are views into that buffer, so they last only as long as it does. The parent closes
 * its write end, reads to the end of the pipe, and only then waits for the child and puts its
 * ending into words.
 */
#include "platform/camvyro/ChildProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace camvyro {
namespace {

constexpr int kPipeSize = 1 << 20;
constexpr size_t kFirstReadSize = size_t{1} << 16;

// A pipe may take only part of the bytes, so the rest is offered again until none is left. Empty
// input succeeds without a write.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

int WaitFor(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// Signal 11 on x86 Linux gives "SIGSEGV"; a number without an abbreviation gives "signal N".
std::string SignalName(int signal) {
    const char* name = ::sigabbrev_np(signal);
    return name ? std::string("SIG") + name : "signal " + std::to_string(signal);
}

} // namespace

// Only the pointer changes hands, so record views into the bytes stay valid when an outcome is
// moved.
TChildStream::TChildStream(TChildStream&& other) noexcept
    : Data_(std::exchange(other.Data_, nullptr)), Size_(std::exchange(other.Size_, 0)),
      Capacity_(std::exchange(other.Capacity_, 0)) {}

TChildStream& TChildStream::operator=(TChildStream&& other) noexcept {
    if (this != &other) {
        std::free(Data_);
        Data_ = std::exchange(other.Data_, nullptr);
        Size_ = std::exchange(other.Size_, 0);
        Capacity_ = std::exchange(other.Capacity_, 0);
    }
    return *this;
}

TChildStream::~TChildStream() {
    std::free(Data_);
}

// Doubles the room: 65536, 131072, 262144 and so on. When realloc fails the old block is still
// ours, so the bytes read so far are kept.
bool TChildStream::Grow() {
    const size_t capacity = Capacity_ == 0 ? kFirstReadSize : Capacity_ * 2;
    char* data = static_cast<char*>(std::realloc(Data_, capacity));
    if (data == nullptr) return false;
    Data_ = data;
    Capacity_ = capacity;
    return true;
}

void TChildStream::ReadFrom(int fd) {
    for (;;) {
        if (Size_ == Capacity_ && !Grow()) return;
        const ssize_t got = ::read(fd, Data_ + Size_, Capacity_ - Size_);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return;
        Size_ += static_cast<size_t>(got);
    }
}

bool TChildChannel::Send(char tag, std::string_view payload) {
    if (Fd_ < 0) return false;
    // Five bytes under tag T go out as "T5", a line feed and the bytes; an empty payload is "T0"
    // and a line feed.
    const std::string head = tag + std::to_string(payload.size()) + "\n";
    return WriteAll(Fd_, head) && WriteAll(Fd_, payload);
}

void TChildChannel::Close() {
    if (Fd_ >= 0) ::close(Fd_);
    Fd_ = -1;
}

TChildOutcome RunInChild(const std::function<void(TChildChannel&)>& work,
                         const std::function<void(const std::vector<TChildRecord>&)>& received,
                         unsigned seconds) {
    TChildOutcome outcome;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        outcome.Ended = std::string("no pipe: ") + std::strerror(errno);
        return outcome;
    }
    // A larger pipe lets a child hand over a large answer with fewer turns of the two processes.
    ::fcntl(fds[1], F_SETPIPE_SZ, kPipeSize);
    const pid_t child = ::fork();
    if (child < 0) {
        outcome.Ended = std::string("no child process: ") + std::strerror(errno);
        ::close(fds[0]), ::close(fds[1]);
        return outcome;
    }
    // An ignored SIGALRM would be inherited through fork, so its default action is restored before
    // the alarm is set; otherwise the time limit would not end the child.
    if (child == 0) {
        ::close(fds[0]);
        ::signal(SIGALRM, SIG_DFL);
        ::alarm(seconds);
        TChildChannel channel(fds[1]);
        work(channel);
        channel.Close();
        ::_exit(0);
    }
    ::close(fds[1]);
    // Reading comes before waiting: a child with more to send than the pipe holds blocks until
    // someone reads, and would never end.
    outcome.Stream.ReadFrom(fds[0]);
    ::close(fds[0]);
    outcome.Records = DecodeChildRecords(outcome.Stream.Bytes());
    if (received) received(outcome.Records);
    const int status = WaitFor(child);
    outcome.Started = true;
    outcome.Exited = WIFEXITED(status);
    // After a signal this is 0 too, so Exited has to be looked at first.
    outcome.ExitStatus = outcome.Exited ? WEXITSTATUS(status) : 0;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        outcome.Ended = "the reader took longer than " + std::to_string(seconds) + " s and was stopped";
    else if (WIFSIGNALED(status))
        outcome.Ended = "the reader stopped on " + SignalName(WTERMSIG(status));
    else if (outcome.ExitStatus != 0)
        outcome.Ended = "the reader stopped with status " + std::to_string(outcome.ExitStatus);
    return outcome;
}

std::vector<TChildRecord> DecodeChildRecords(std::string_view stream) {
    std::vector<TChildRecord> records;
    while (!stream.empty()) {
        const size_t end = stream.find('\n');
        // The line feed must stand at index 2 or later, which leaves room for the tag and at least
        // one digit.
        if (end == std::string_view::npos || end < 2) return records;
        size_t length = 0;
        const char* first = stream.data() + 1;
        const auto [stop, error] = std::from_chars(first, stream.data() + end, length);
        // For "T5", a line feed and "hello", end is 2 and 8 - 2 - 1 = 5 bytes follow, so length 5
        // just fits; with one byte less the record is dropped.
        if (error != std::errc() || stop != stream.data() + end || length > stream.size() - end - 1)
            return records;
        records.push_back({stream.front(), stream.substr(end + 1, length)});
        stream.remove_prefix(end + 1 + length);
    }
    return records;
}

} // namespace camvyro
