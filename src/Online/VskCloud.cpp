/*
 * Turns named fields into a form-encoded POST, and the answer back into JSON with a failure text.
 * sendCommand packs a command and its fields into one JSON text that travels as the single field
 * "v", which is sealed with the request key while the form is built. The answer goes through
 * readReply, which opens a body with the reply key unless it starts with a brace.
 */
#include "Online/VskCloud.h"

#include "Core/Shell/AppConfig.h"
#include "Platform/Net/Envelope.h"
#include "Platform/Net/Http.h"

using platform::Json;

namespace {

// Also the code read when a reply has no usable "err", so that such a reply does not pass for the
// 0 of success.
constexpr int kUnreadable = 7000;

// The name is tested first, so "v" is sealed whatever it holds. Otherwise true becomes "1", a text
// goes bare and a number as its JSON.
std::string fieldText(const std::string& name, const Json& value) {
    if (name == "v") return platform::sealEnvelope(value.toText(), AppConfig::current().requestKey);
    if (value.isBool()) return value.toBool() ? "1" : "0";
    return value.isText() ? value.toText() : value.write();
}

std::string formOf(const ValueMap& fields) {
    std::string body;
    for (const auto& [name, value] : fields)
        body += (body.empty() ? "" : "&") + name + "=" + VskCloud::urlEncode(fieldText(name, value));
    return body;
}

// For a reply of err 3 without "desc", a sealed one gives "3" and a plain one "no desc found".
VskCloud::Failure failureIn(const Json& reply, bool wasPlain) {
    const int code = reply["err"].toInt(kUnreadable);
    if (code == 0) return std::nullopt;
    return reply["desc"].toText(wasPlain || !reply.has("desc") ? "no desc found" : std::to_string(code));
}

}  // namespace

void VskCloud::readReply(const std::string& body, const Callback& callback) {
    const bool isPlain = body.starts_with('{');
    const std::string text = isPlain ? body : platform::openEnvelope(body, AppConfig::current().replyKey).value_or("");
    // A text that does not parse is replaced by a failure reply, so the callback is still called.
    const Json reply = Json::parse(text).value_or(ValueMap{{"err", kUnreadable}, {"desc", "parse error"}});
    callback(reply, failureIn(reply, isPlain));
}

void VskCloud::callInBackgroundBaseUrl(const std::string& base, const std::string& endpoint, const ValueMap& fields,
                                       Callback callback) {
    // With no service there is no address, and the request fails like any other.
    platform::HttpRequest request{
        base.empty() ? "" : base + endpoint + ".php",
        {"Ver: 1.0", "Content-Type: application/json; charset=utf-8", "Accept: application/json"},
        formOf(fields)};
    platform::sendHttp(std::move(request), [callback = std::move(callback)](const platform::HttpReply& reply) {
        if (!callback) return;
        if (!reply.ok) return callback({}, reply.error);
        readReply(reply.body, callback);
    });
}

void VskCloud::callFunctionInBackground(const std::string& endpoint, const ValueMap& fields, Callback callback) {
    callInBackgroundBaseUrl(baseUrl, endpoint, fields, std::move(callback));
}

void VskCloud::sendCommand(const std::string& command, ValueMap fields, Callback callback) {
    // Appended after the caller's fields; a "c" already among them is not replaced.
    fields.emplace_back("c", command);
    callFunctionInBackground("saveback", {{"v", jsonStr(fields)}}, std::move(callback));
}

void VskCloud::addBacksave(const ValueMap& fields, Callback callback) {
    sendCommand("setsave", fields, std::move(callback));
}

std::string VskCloud::jsonStr(const ValueMap& fields) {
    return Json(fields).write();
}

std::string VskCloud::urlEncode(const std::string& text) {
    return platform::percentEncode(text);
}

std::string VskCloud::urlDecode(const std::string& text) {
    return platform::percentDecode(text);
}
