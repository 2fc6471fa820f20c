#pragma once

// Company set-up and facts about the installation. Narrow text is in the system code page; a comment says who frees a
// returned text.

#include "platform/host/UtilitiesLib/TString.h"
#include "platform/windows/Types.h"
#include "tessara/export.h"

// The installation

// Freed with LocalFree. Null when the host does not know the date.
TESSARA_EXPORT char* GetMorvInstallDate();
TESSARA_EXPORT int GetMorvVersion();
// 1 once the in-product survey has been completed, else 0.
TESSARA_EXPORT std::uint32_t GetSurveyStatus();
TESSARA_EXPORT bool IsInstallMigratorWorkflow();
TESSARA_EXPORT bool IsInstallUpgraderWorkflow();
// At most 19 characters, "Production" unless configured. Freed with LocalFree. Null when configured as empty.
TESSARA_EXPORT char* ReadMigratorEnvConfigString();

// The text hash

// Gives 1 and the 44 RFC 1113 characters of the text's SHA-256 digest, or 0 and an empty hash.
TESSARA_EXPORT std::uint8_t HashString(Util::TString text, Util::TString& hash);
