#pragma once

// In-product facts, which the managed facts engine works out, and what the product says of itself. Nothing here
// catches: a failure of the engine reaches the caller.

#include "platform/windows/Types.h"
#include "tessara/export.h"

#include <map>
#include <string>

// Replaces the map with every fact the engine has.
TESSARA_EXPORT void GetAllFacts(std::map<std::string, std::string>& facts);
// Replaces the value with what the engine gives for that name.
TESSARA_EXPORT void GetFactValue(const std::string& name, std::string& value);

TESSARA_EXPORT void RunFactEngineNow();
TESSARA_EXPORT void InvokeIPDFactCommandHandler();
// Passes the two flags on with the host's status; only with the second does it ask the message database whether the
// facts are released to this user and to shared files.
TESSARA_EXPORT void InvokeNotifyMorvStatus(bool first, bool second);

// Whether the open company file's in-use lock file is there and locked, as DatabaseLib tells. 0 with no company file
// or no DatabaseLib. A null status is left alone.
TESSARA_EXPORT void GetMorvInUseLockFileStatus(LONG* status);
// "US Morvane Enterprise 2024 R5": the country, the product and the release, cut to fit the buffer and terminated.
// A null buffer or a size below 1 is logged and left alone.
TESSARA_EXPORT void GetMorvVersionInfo(char* buffer, int size);
