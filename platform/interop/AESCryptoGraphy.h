#pragma once

// The managed AES component, which encrypts data and keeps its keys. What it returns stays its own: a text is good
// until its next call.

#include "platform/windows/Types.h"

class AESCryptoGraphyInterop
{
public:
    static bool InitialiseAESCryptoGraphy();
    static const wchar_t* GetAESEncryptedData(BSTR data);
    static const wchar_t* GetEncodedValueofEncryptedAESKeys(BSTR keys);
    // The secret keys, parted by commas.
    static const wchar_t* GetCommaSeperatedSecretKeys();
};
