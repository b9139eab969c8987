#pragma once

#include "Online/Online.h"
#include "Online/VskCloud.h"

// What the community's commands have in common.
namespace command {

/// What a sex code gains by a marriage.
constexpr int kMarriedMark = 2;

/// Sends a command with the visitor id added as "uid". When its reply has data, `onSuccess` gets that; then `done` is
/// told how it went. Either may be empty.
void send(const std::string& name, ValueMap fields, Online::Completion done,
          std::function<void(const platform::Json& data)> onSuccess = {});

/// The client's failure or, for a reply without data, the service's words.
VskCloud::Failure failureOf(const platform::Json& reply, const VskCloud::Failure& failure);
/// Tells `done`, unless it is empty, of the failure or else of success.
void report(const Online::Completion& done, const VskCloud::Failure& failure = std::nullopt);

/// The account id as a number; 0 without an account.
int accountNumber();
/// The hero's sex, with the mark when he is married.
int sexCode();
/// What back-ups and rankings tell of the hero: his sect x 10 + that code.
int rankingClass();

}  // namespace command
