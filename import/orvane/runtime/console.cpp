/*
 * Sends lines to descriptor 1 through one shared buffer guarded by a mutex, and reads descriptor 0
 * without any buffer. The console is opened during static initialisation by a start-up step whose
 * undo flushes it, so redirected output still goes out at shut-down.
 */
#include "orvane/runtime/console.hpp"

#include "orvane/detail/fdwrite.hpp"
#include "orvane/runtime/runtime.hpp"
#include "orvane/runtime/utf.hpp"

#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <string>

namespace orvane {
namespace {

class ConsoleOutput {
public:
    static constexpr std::size_t capacity = 4096;

    void writeLine(const std::string& line) {
        const std::lock_guard lock(mutex_);
        // With 4000 bytes held, a line of 200 would make 4200, over 4096, so the held bytes go out
        // first. This also empties the buffer before a long line is written directly, which keeps
        // the lines in order.
        if (buffer_.size() + line.size() > capacity)
            flushLocked();
        if (line.size() >= capacity)
            detail::writeFully(1, line.data(), line.size());
        else
            buffer_ += line;
        if (terminal_)
            flushLocked();
    }

    void flush() noexcept {
        const std::lock_guard lock(mutex_);
        flushLocked();
    }

private:
    // The caller must hold mutex_; locking it again here would be undefined, as std::mutex is not
    // recursive.
    void flushLocked() noexcept {
        detail::writeFully(1, buffer_.data(), buffer_.size());
        buffer_.clear();
    }

    std::mutex mutex_;
    std::string buffer_;
    // Asked once, at construction, so redirecting descriptor 1 later does not change when lines
    // are flushed.
    const bool terminal_ = ::isatty(1) == 1;
};

// Never destroyed, so that lines printed from static destructors still have somewhere to go.
ConsoleOutput& output() {
    static ConsoleOutput* instance = new ConsoleOutput;
    return *instance;
}

// Opening the console is a set-up step; its undo flushes what is still buffered.
[[maybe_unused]] const bool consoleOpen = runtime::startup([] { output(); }, [] { flushConsole(); });

} // namespace

void printLine(std::u16string_view text) {
    // Text and line ending are joined before the call, so no other thread's line can come between
    // them.
    output().writeLine(toUtf8(text) + "\r\n");
}

void waitForLine() {
    char c = 0;
    for (;;) {
        // Reading one byte at a time leaves whatever follows the line feed for the next reader of
        // the descriptor.
        const ssize_t got = ::read(0, &c, 1);
        // A read interrupted by a signal is not the end of input, so it is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || c == '\n')
            return;
    }
}

void flushConsole() noexcept {
    output().flush();
}

} // namespace orvane
