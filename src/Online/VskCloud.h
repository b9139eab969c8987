#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Online/UserConfig.h"
#include "Platform/Json.h"

/// The fields of a request: `{{"uid", id}, {"bud", 150}}`.
using ValueMap = platform::Json::Object;

/// The one client of the community service.
class VskCloud {
public:
    /// What went wrong, in words to show; nothing when the service reported success.
    using Failure = std::optional<std::string>;
    /// Receives the service's reply object, which is null when none arrived.
    using Callback = std::function<void(const platform::Json& reply, const Failure& failure)>;
    using MailsCallback = std::function<void(const std::vector<StoredMail>& mails, const Failure& failure)>;

    /// The service's folder, ending in "/"; empty when the cloud is off. One that contains "test" is a test server.
    static inline std::string baseUrl;

    /// Posts the fields to an endpoint, enciphering "v". The callback, which may be empty, is called exactly once,
    /// later, on the main thread.
    static void callInBackgroundBaseUrl(const std::string& base, const std::string& endpoint, const ValueMap& fields,
                                        Callback callback);
    /// The same under `baseUrl`.
    static void callFunctionInBackground(const std::string& endpoint, const ValueMap& fields, Callback callback);
    /// Sends one of the service's commands with its fields.
    static void sendCommand(const std::string& command, ValueMap fields, Callback callback);

    /// Uploads a cloud copy of the save.
    static void addBacksave(const ValueMap& fields, Callback callback);
    /// Fetches this device's mails into the user configuration and hands on the players' messages among them. The
    /// callback, which may be empty, receives all stored mails.
    static void getMailsInBackgroud(MailsCallback callback);
    /// Stores the mails of a "getmail" reply that are not stored yet, and hands on the players' messages among them.
    static void keepMails(const platform::Json& reply);

    /// The compact JSON text of the fields.
    static std::string jsonStr(const ValueMap& fields);
    /// Percent-encoding and its inverse, which also reads "+" as a blank.
    static std::string urlEncode(const std::string& text);
    static std::string urlDecode(const std::string& text);

    /// Decodes the body of a reply, plain or enciphered, and hands it to the callback.
    static void readReply(const std::string& body, const Callback& callback);
};
