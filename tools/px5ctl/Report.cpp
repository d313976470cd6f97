/*
 * Errors are written to standard error as prefix, command word and text. The session keeps the
 * first error text and the first code, and explain appends reasons joined by "; ". answer splices
 * these into the head of an object answer on standard output.
 */
#include "Report.h"

#include <ostream>

#include "ErrorNames.h"

namespace px5ctl {

std::ostream& out(Session& s) {
    return *s.out;
}

std::string prefix(const Session& s) {
    return s.where.empty() ? "px5ctl: " : "px5ctl: " + s.where + ": ";
}

Status fail(Session& s, const Line& line, const std::string& what, Status status) {
    *s.err << prefix(s) << line.words[0] << ": " << toUtf8(what) << "\n";
    // Only a command's first error becomes the one its JSON answer reports.
    if (s.error.empty()) s.error = what;
    return status;
}

Status failCode(Session& s, const Line& line, int32_t code, const std::string& hint) {
    // A code already recorded is kept, so the first failing applet call is the one reported.
    if (!s.code) s.code = code;
    return fail(s, line, "error " + describeCode(code) + hint);
}

Status explain(Session& s, const Line& line, Status status,
               const std::vector<std::string>& reasons) {
    for (const std::string& reason : reasons) {
        *s.err << prefix(s) << line.words[0] << ": " << toUtf8(reason) << "\n";
        s.reason += (s.reason.empty() ? "" : "; ") + reason;
    }
    return status;
}

Status usage(Session& s, const Line& line, const std::string& what) {
    fail(s, line, what, kUsage);
    // The usage line follows only for a command name that findCommand knows.
    if (const Command* c = findCommand(line.words[0])) *s.err << "usage: " << synopsis(*c) << "\n";
    return kUsage;
}

Status valueError(Session& s, const Line& line, const std::string& what) {
    return fail(s, line, what, kUsage);
}

namespace {

// What every object answer begins with: the command, its status and a failure's error.
std::string answerHead(const Session& s, Status status) {
    JsonObject json;
    json.text("command", s.command).number("status", static_cast<int>(status));
    // A successful answer's head carries only the command and its status.
    if (status == kOk) return json.str();
    json.text("error", s.error);
    if (s.code) json.number("code", *s.code);
    if (!s.reason.empty()) json.text("reason", s.reason);
    if (!s.where.empty()) json.text("where", s.where);
    return json.str();
}

}  // namespace

void answer(Session& s, const std::string& json, Status status) {
    std::string document = json;
    if (json.size() > 1 && json.front() == '{') {
        const std::string head = answerHead(s, status);
        // The head loses its closing brace and the answer loses its opening one. A comma joins
        // them only when the answer has members: "{}" adds nothing, and {"id":5} after
        // {"command":"get","status":0} becomes {"command":"get","status":0,"id":5}.
        document = head.substr(0, head.size() - 1) + (json.size() > 2 ? "," : "") + json.substr(1);
    }
    out(s) << document << "\n";
    s.answered = true;
}

JsonObject& JsonObject::text(const std::string& key, const std::string& value) {
    return raw(key, jsonString(value));
}

JsonObject& JsonObject::raw(const std::string& key, const std::string& json) {
    // body_ is just "{" until the first member, so the comma goes only before the second and later
    // members.
    body_ += (body_.size() > 1 ? "," : "") + jsonString(key) + ":" + json;
    return *this;
}

}  // namespace px5ctl
