// How a command reports: its answer on standard output (a JSON document in a
// --json run), its errors on standard error, prefixed with the script line it
// came from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "px5ctl.h"

namespace px5ctl {

std::ostream& out(Session& s);
// "px5ctl: " and, for a script's line, "session.px5:3: ".
std::string prefix(const Session& s);

// An error of the current command on standard error; the command's status.
Status fail(Session& s, const Line& line, const std::string& what, Status status = kFailed);
// An applet's error code by name and meaning, with `hint` after it.
Status failCode(Session& s, const Line& line, int32_t code, const std::string& hint = "");
// What px5ctl found itself behind a failure the applet answered with a code
// only, each on a line of its own after the code; the command's `status`.
Status explain(Session& s, const Line& line, Status status,
               const std::vector<std::string>& reasons);
// A usage error of the command, with its usage line.
Status usage(Session& s, const Line& line, const std::string& what);
// A value the command was given that it cannot take (not a number, out of
// range, off the step, none of the entries): a usage error, on its own line.
Status valueError(Session& s, const Line& line, const std::string& what);

// The command's JSON answer (one per command). An object answer begins with
// the command and its status (0, unless given) and, for a failure, the
// error, its code and the script line; an array is written as it is. A
// command that answers nothing of its own answers "{}" with its status.
void answer(Session& s, const std::string& json, Status status = kOk);

// Builds a JSON object a member at a time.
class JsonObject {
public:
    JsonObject& text(const std::string& key, const std::string& value);
    JsonObject& raw(const std::string& key, const std::string& json);
    template <typename T>
    JsonObject& number(const std::string& key, T value) {
        return raw(key, std::to_string(value));
    }
    std::string str() const { return body_ + "}"; }

private:
    std::string body_ = "{";
};

}  // namespace px5ctl
