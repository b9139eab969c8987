#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// HTTP and HTTPS requests that run in the background. Call these on the main thread.
namespace platform {

struct HttpRequest {
    std::string url;
    /// Each as "Name: value".
    std::vector<std::string> headers = {};
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> body = {};
};

struct HttpReply {
    /// Whether the server answered with a status of success.
    bool ok = false;
    std::string body;
    /// What went wrong, in words for the player.
    std::string error;
};

/// Queues the request; requests reach the server in the order they were sent. `onReply`, which may be empty, is called
/// exactly once from runPostedTasks(), at the latest when the time-out has passed.
void sendHttp(HttpRequest request, std::function<void(const HttpReply&)> onReply);

/// An address, taken as relative to `base` unless that is empty; empty when the result is not http or https.
std::string resolveWebAddress(const std::string& base, const std::string& address);

/// Sets how many real seconds a request may take, waiting for its turn included. The default is 10.
void setHttpTimeout(double seconds);

/// Replaces the network: every request from now on succeeds with this body. Without a body it is real again.
void answerAllRequestsWith(std::optional<std::string> body);

/// Runs posted tasks until every request, also those that replies send in turn, has been answered.
void waitForReplies();

/// Gives unsent requests a moment to get out, abandons the rest, and ends the worker. No reply is delivered afterwards.
void shutDownHttp();

}  // namespace platform
