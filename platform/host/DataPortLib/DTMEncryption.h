#pragma once

// The migration library's encryption of sensitive fields for the online edition. Anything here may throw.

#include "platform/host/UtilitiesLib/Status.h"
#include "platform/host/UtilitiesLib/TString.h"

// The kinds of sensitive field; their meaning is the library's.
enum DTMSECUREATTRIBUTE : int
{
    kDTMSecurePayrollField = 13,
};

class DTMEncryption
{
public:
    static bool IsDTMEncryptionEnabled();
    static bool DidEncryptionFailForAnyField();
    static void SetDTMEncryptionEnabledFlag();
    static bool InitialiseAESCryptoGraphyAndSetKeys();
    static Util::TString EncryptSensitiveData(const Util::TString& text, DTMSECUREATTRIBUTE kind);
    // Fills `keys`, and may leave it as it was after a failure.
    static Util::Status EncryptAndEncodeAESKeys(Util::TString& keys);
};
