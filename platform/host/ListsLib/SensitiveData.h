#pragma once

// The host's encryption of the sensitive texts of the company file. A text is bound to the record number that it is
// encrypted for (0 for one that belongs to no record) and opens only for that number.

#include "platform/host/UtilitiesLib/Status.h"
#include "platform/host/UtilitiesLib/TString.h"

// Negative when the text cannot be protected as a data access key.
int ValidateDataAccessKey(const char* key);
Util::Status EncryptSensitiveDataElement2(const char* plain, Util::TString* encrypted, int recordNumber);
// Succeeds when the encrypted text opens again.
Util::Status VerifySensitiveDataEncryption2(const char* encrypted, int recordNumber);
Util::Status DecryptSensitiveDataElement2(const char* encrypted, Util::TString* plain, int recordNumber);
