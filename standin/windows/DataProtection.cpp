// Data protection as AES-256-GCM under a key of this machine's user, bound to the caller's entropy. A sealed block is
// a marker, the nonce, the cipher text and the tag; any change to it, or another entropy, fails the tag.

#include "platform/windows/DataProtection.h"

#include "platform/windows/Heaps.h"
#include "standin/control/Calls.h"

#include <array>
#include <cstring>
#include <memory>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <span>
#include <vector>

namespace {

constexpr std::array<BYTE, 4> kMarker = {'T', 'S', 'D', '1'};
constexpr std::size_t kNonceLength = 12;
constexpr std::size_t kTagLength = 16;
constexpr std::size_t kOverhead = kMarker.size() + kNonceLength + kTagLength;

// The secret of the user of this machine, made when first needed.
struct UserSecret
{
    UserSecret()
    {
        if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
            throw std::runtime_error("no randomness for the user's secret");
    }
    ~UserSecret() { OPENSSL_cleanse(bytes.data(), bytes.size()); }

    std::array<BYTE, 32> bytes{};
};

using Key = std::array<BYTE, 32>;

std::span<const BYTE> View(const DATA_BLOB* blob)
{
    return blob && blob->pbData ? std::span<const BYTE>(blob->pbData, blob->cbData) : std::span<const BYTE>();
}

Key KeyFor(const DATA_BLOB* entropy)
{
    const auto& secret = standin::The<UserSecret>().bytes;
    const auto salt = View(entropy);
    Key key{};
    unsigned int length = 0;
    static const BYTE empty = 0;
    HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()), salt.empty() ? &empty : salt.data(), salt.size(),
         key.data(), &length);
    return key;
}

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Encrypts or decrypts `in` into `out`, which has room for it. Decryption checks `tag`; encryption writes it.
bool RunGcm(bool encrypt, const Key& key, std::span<const BYTE> nonce, std::span<const BYTE> in, BYTE* out, BYTE* tag)
{
    Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int written = 0;
    bool ok = context && EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data(),
                                           encrypt ? 1 : 0) == 1;
    ok = ok && EVP_CipherUpdate(context.get(), out, &written, in.data(), static_cast<int>(in.size())) == 1;
    if (!encrypt)
        ok = ok && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagLength, tag) == 1;
    ok = ok && EVP_CipherFinal_ex(context.get(), out + written, &written) == 1;
    if (encrypt)
        ok = ok && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagLength, tag) == 1;
    return ok;
}

// A LocalAlloc block of the bytes, or false when memory runs out.
bool HandOut(const std::vector<BYTE>& bytes, DATA_BLOB* out)
{
    auto* block = static_cast<BYTE*>(LocalAlloc(LMEM_FIXED, bytes.empty() ? 1 : bytes.size()));
    if (!block)
        return false;
    std::memcpy(block, bytes.data(), bytes.size());
    *out = {static_cast<DWORD>(bytes.size()), block};
    return true;
}

BOOL Refuse(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

} // namespace

BOOL CryptProtectData(DATA_BLOB* in, const wchar_t*, DATA_BLOB* entropy, void*, CRYPTPROTECT_PROMPTSTRUCT*, DWORD,
                      DATA_BLOB* out)
{
    if (standin::Fails("CryptProtectData"))
        return Refuse(ERROR_INVALID_DATA);
    if (!in || !out)
        return Refuse(ERROR_INVALID_PARAMETER);
    const auto plain = View(in);
    std::vector<BYTE> sealed(kOverhead + plain.size());
    std::memcpy(sealed.data(), kMarker.data(), kMarker.size());
    BYTE* nonce = sealed.data() + kMarker.size();
    BYTE* body = nonce + kNonceLength;
    if (RAND_bytes(nonce, kNonceLength) != 1 ||
        !RunGcm(true, KeyFor(entropy), {nonce, kNonceLength}, plain, body, body + plain.size()))
        return Refuse(ERROR_INVALID_DATA);
    return HandOut(sealed, out) ? TRUE : Refuse(ERROR_NOT_ENOUGH_MEMORY);
}

BOOL CryptUnprotectData(DATA_BLOB* in, wchar_t** description, DATA_BLOB* entropy, void*, CRYPTPROTECT_PROMPTSTRUCT*,
                        DWORD, DATA_BLOB* out)
{
    if (description)
        *description = nullptr;
    if (standin::Fails("CryptUnprotectData"))
        return Refuse(ERROR_INVALID_DATA);
    if (!in || !out)
        return Refuse(ERROR_INVALID_PARAMETER);
    const auto sealed = View(in);
    if (sealed.size() < kOverhead || std::memcmp(sealed.data(), kMarker.data(), kMarker.size()) != 0)
        return Refuse(ERROR_INVALID_DATA);
    const auto nonce = sealed.subspan(kMarker.size(), kNonceLength);
    const auto body = sealed.subspan(kMarker.size() + kNonceLength, sealed.size() - kOverhead);
    std::array<BYTE, kTagLength> tag{};
    std::memcpy(tag.data(), body.data() + body.size(), kTagLength);
    std::vector<BYTE> plain(body.size());
    const bool opened = RunGcm(false, KeyFor(entropy), nonce, body, plain.data(), tag.data());
    const bool handed = opened && HandOut(plain, out);
    OPENSSL_cleanse(plain.data(), plain.size());
    if (!opened)
        return Refuse(ERROR_INVALID_DATA);
    return handed ? TRUE : Refuse(ERROR_NOT_ENOUGH_MEMORY);
}
