#pragma once

#include <functional>
#include <set>
#include <string>

#include "Platform/Json.h"
#include "Platform/Net/Envelope.h"

/// A player who speaks the service's protocol by hand, and so can say anything.
struct Client {
    using Json = platform::Json;
    using Transport = std::function<std::string(const std::string& form)>;

    /// The reply to a command. `fields` come before the client's own, and so override them; one given as null is not
    /// sent at all.
    Json send(const std::string& command, Json::Object fields = {}) const {
        const platform::EnvelopeKeys keys;
        fields.insert(fields.end(), {{"c", command},
                                     {"uid", uid()},
                                     {"userid", id},
                                     {"name", name},
                                     {"passwd", "secret-" + name},
                                     {"age", 20},
                                     {"sex", 0},
                                     {"level", 30},
                                     {"bud", 200},
                                     {"page", 0},
                                     {"pagesize", 90}});
        Json::Object sent;
        std::set<std::string> named;
        for (auto& [field, value] : fields)
            if (named.insert(field).second && !value.isNull()) sent.emplace_back(field, std::move(value));
        const std::string body =
            post("v=" + platform::percentEncode(platform::sealEnvelope(Json(sent).write(), keys.request)));
        return Json::parse(body.starts_with('{') ? body : platform::openEnvelope(body, keys.reply).value_or(""))
            .value_or(Json());
    }
    bool may(const std::string& command, Json::Object fields = {}) const {
        return send(command, std::move(fields))["err"].toInt(-1) == 0;
    }
    Json data(const std::string& command, Json::Object fields = {}) const {
        return send(command, std::move(fields))["data"];
    }

    /// Registers and logs in; false when either failed.
    bool enter() {
        const bool registered = may("regist");
        id = data("login")["id"].toInt();
        return registered && id != 0;
    }
    bool tell(const Client& other, const std::string& word) const {
        return may("vsk_message",
                   {{"ext", Json::Object{{"to", std::to_string(other.id)}, {"msg", word}, {"from", "1"}}}});
    }
    std::string uid() const { return "visitor-id-of-" + name; }

    Transport post;
    std::string name;
    int id = 0;
};
