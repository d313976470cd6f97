/*
 * Routes std::cout through a CheckedBuffer, which fwrites straight to stdout and records the errno
 * of the first failed write, flush or close. Once error_ is set, the buffer writes nothing more.
 * StandardOutput installs the buffer in its constructor. close flushes std::cout, closes stdout
 * and returns the error text, and newWriteFailure lets other code ask the same question after a
 * flush.
 */
#include "StandardOutput.h"

#include <cerrno>
#include <cstring>
#include <iostream>

namespace px5ctl {

void CheckedBuffer::noteFailure() {
    // Only the first failure is kept; EIO is used when errno is 0, so a failure never leaves
    // error_ at 0.
    if (error_ == 0) error_ = errno != 0 ? errno : EIO;
}

CheckedBuffer::int_type CheckedBuffer::overflow(int_type c) {
    // An eof argument carries no character to write; not_eof reports success.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char text = traits_type::to_char_type(c);
    return xsputn(&text, 1) == 1 ? c : traits_type::eof();
}

std::streamsize CheckedBuffer::xsputn(const char* text, std::streamsize count) {
    // Returning 0 after a failure makes the ostream set badbit.
    if (error_ != 0 || file_ == nullptr) return 0;
    const size_t written = std::fwrite(text, 1, static_cast<size_t>(count), file_);
    if (written != static_cast<size_t>(count)) noteFailure();
    return static_cast<std::streamsize>(written);
}

int CheckedBuffer::sync() {
    if (error_ == 0 && file_ != nullptr && std::fflush(file_) != 0) noteFailure();
    return error_ == 0 ? 0 : -1;
}

void CheckedBuffer::close() {
    if (file_ == nullptr) return;
    sync();
    if (std::fclose(file_) != 0) noteFailure();
    file_ = nullptr;
}

std::optional<std::string> CheckedBuffer::unreportedError() {
    if (error_ == 0 || reported_) return std::nullopt;
    reported_ = true;
    return std::string(std::strerror(error_));
}

// Members initialize in declaration order, so buffer_ exists before original_ hands it to
// std::cout.
StandardOutput::StandardOutput() : buffer_(stdout), original_(std::cout.rdbuf(&buffer_)) {}

StandardOutput::~StandardOutput() {
    // A closed stdout is not touched again, not even by the flush at exit.
    std::cout.rdbuf(closed_ ? nullptr : original_);
}

std::optional<std::string> StandardOutput::close() {
    std::cout.flush();
    buffer_.close();
    closed_ = true;
    return buffer_.unreportedError();
}

std::optional<std::string> newWriteFailure(std::ostream& out) {
    out.flush();
    auto* checked = dynamic_cast<CheckedBuffer*>(out.rdbuf());
    return checked ? checked->unreportedError() : std::nullopt;
}

}  // namespace px5ctl
