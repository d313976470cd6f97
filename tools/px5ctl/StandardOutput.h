// Standard output, checked: every write of an answer goes through a buffer
// that keeps the error of the first write, flush or close that failed (a
// full disk, a closed pipe), so that px5ctl can say so and fail instead of
// leaving a truncated answer behind a success.
#pragma once

#include <cstdio>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>

namespace px5ctl {

// Passes every write on to a C stream at once (the C stream buffers) and
// keeps the errno of the first failure; after one, it takes nothing more.
class CheckedBuffer : public std::streambuf {
public:
    explicit CheckedBuffer(std::FILE* file) : file_(file) {}
    // The errno of the first failed write, flush or close; 0 while none failed.
    int error() const { return error_; }
    // Flushes and closes the C stream; afterwards the buffer takes nothing.
    void close();
    // The error text of a failure not yet reported, once.
    std::optional<std::string> unreportedError();

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    void noteFailure();
    std::FILE* file_;
    int error_ = 0;
    bool reported_ = false;
};

// Puts a checked buffer on std::cout for its lifetime.
class StandardOutput {
public:
    StandardOutput();
    ~StandardOutput();
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

    // Flushes and closes standard output at the end of a run: the error text
    // of a failed write that was not reported yet.
    std::optional<std::string> close();

private:
    CheckedBuffer buffer_;
    std::streambuf* original_;
    bool closed_ = false;
};

// Flushes `out`: the error text of a write that failed since the last call
// (once for each failure), when `out` writes through a CheckedBuffer.
std::optional<std::string> newWriteFailure(std::ostream& out);

}  // namespace px5ctl
