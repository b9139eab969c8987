#pragma once

#include "Online/Online.h"
#include "Online/VskCloud.h"

/// Sends a command of the community with the visitor id added as "uid". When its reply has data, `onSuccess` gets
/// that; then `done`, if any, is told how it went.
void sendCommunityCommand(const std::string& command, ValueMap fields, Online::Completion done,
                          std::function<void(const platform::Json& data)> onSuccess = {});

/// The account id as a number; 0 without an account.
int accountNumber();
/// What back-ups and rankings tell of the hero: sect x 10 + sex, + 2 when he is married.
int rankingClass();
