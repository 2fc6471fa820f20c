#pragma once

// The other end of an exchange with the engine, written over libcrypto alone. A failure gives no bytes.

#include "tests/secure/support/TestData.h"

#include <memory>
#include <openssl/evp.h>

namespace peer {

Data ToText(const Data& bytes);
Data FromPrintable(const Data& text);
Data Hash(const EVP_MD* digest, const Data& bytes);
Data DecryptCbc(const Data& key, const Data& iv, const Data& ciphertext);
// The message is the tag, the nonce and the ciphertext.
Data DecryptGcm(const Data& key, const Data& message);

enum class RsaUse
{
    None,
    Private, // PKCS #1 v1.5, block type 1
    Public,  // PKCS #1 v1.5, block type 2
    Oaep,
};

class RsaPair
{
public:
    explicit RsaPair(unsigned bits);

    Data PublicText() const;
    Data PrivateText() const;
    Data Open(RsaUse use, const Data& block) const;

private:
    std::shared_ptr<EVP_PKEY> m_key;
};

} // namespace peer
