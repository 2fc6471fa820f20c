#include "tests/secure/engine/Peer.h"

#include <algorithm>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace peer {
namespace {

Data Decrypt(const char* chaining, const Data& key, const Data& iv, const Data& ciphertext, Data tag = {})
{
    const std::string name = "aes-" + std::to_string(8 * key.size()) + '-' + chaining;
    const std::shared_ptr<EVP_CIPHER_CTX> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Data plain(ciphertext.size() + EVP_MAX_BLOCK_LENGTH);
    int head = 0;
    int tail = 0;
    const bool opened =
        EVP_DecryptInit(context.get(), EVP_get_cipherbyname(name.c_str()), key.data(), iv.data()) &&
        (tag.empty() || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_SET_TAG, 16, tag.data())) &&
        EVP_DecryptUpdate(context.get(), plain.data(), &head, ciphertext.data(), int(ciphertext.size())) &&
        EVP_DecryptFinal(context.get(), plain.data() + head, &tail);
    plain.resize(opened ? head + tail : 0);
    return plain;
}

template <class Object>
Data TextOf(const Object* object, int (*encode)(const Object*, unsigned char**))
{
    Data der(encode(object, nullptr));
    unsigned char* next = der.data();
    encode(object, &next);
    return ToText(der);
}

} // namespace

Data ToText(const Data& bytes)
{
    Data text(2 * bytes.size() + 4);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), int(bytes.size())));
    return text;
}

Data FromPrintable(const Data& text)
{
    Data bytes(text.size());
    const int length = EVP_DecodeBlock(bytes.data(), text.data(), int(text.size()));
    bytes.resize(length < 0 ? 0 : length - std::count(text.begin(), text.end(), '='));
    return bytes;
}

Data Hash(const EVP_MD* digest, const Data& bytes)
{
    Data hash(EVP_MD_get_size(digest));
    EVP_Digest(bytes.data(), bytes.size(), hash.data(), nullptr, digest, nullptr);
    return hash;
}

Data DecryptCbc(const Data& key, const Data& iv, const Data& ciphertext)
{
    return Decrypt("cbc", key, iv, ciphertext);
}

Data DecryptGcm(const Data& key, const Data& message)
{
    const auto at = message.begin();
    return Decrypt("gcm", key, {at + 16, at + 28}, {at + 28, message.end()}, {at, at + 16});
}

RsaPair::RsaPair(unsigned bits) : m_key(EVP_RSA_gen(bits), EVP_PKEY_free) {}

Data RsaPair::PublicText() const
{
    return TextOf(m_key.get(), i2d_PUBKEY);
}

Data RsaPair::PrivateText() const
{
    const std::shared_ptr<PKCS8_PRIV_KEY_INFO> info(EVP_PKEY2PKCS8(m_key.get()), PKCS8_PRIV_KEY_INFO_free);
    return TextOf(info.get(), i2d_PKCS8_PRIV_KEY_INFO);
}

Data RsaPair::Open(RsaUse use, const Data& block) const
{
    const std::shared_ptr<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(m_key.get(), nullptr), EVP_PKEY_CTX_free);
    const bool recovering = use == RsaUse::Private;
    (recovering ? EVP_PKEY_verify_recover_init : EVP_PKEY_decrypt_init)(context.get());
    EVP_PKEY_CTX_set_rsa_padding(context.get(), use == RsaUse::Oaep ? RSA_PKCS1_OAEP_PADDING : RSA_PKCS1_PADDING);
    Data plain(block.size());
    std::size_t length = plain.size();
    const int result = (recovering ? EVP_PKEY_verify_recover : EVP_PKEY_decrypt)(context.get(), plain.data(), &length,
                                                                                 block.data(), block.size());
    plain.resize(result > 0 ? length : 0);
    return plain;
}

} // namespace peer
