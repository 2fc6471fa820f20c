// The OAuth2 key is a secret: neither form of it is ever logged.

#include "platform/host/ListsLib/SensitiveData.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/payments.h"

namespace {

// The caller's buffer, its terminator included.
constexpr std::size_t kKeyBuffer = 31999;

// A text that does not fit is cut, still terminated, and gives false.
bool CopyKey(const Util::TString& text, char* buffer)
{
    TruncateToBuffer(text, buffer, kKeyBuffer);
    return text.Length() < kKeyBuffer;
}

} // namespace

bool EncryptOAuth2Key(const char* plain, char* buffer)
{
    if (!buffer)
        return false;
    return Guarded(false, Silently, [&] {
        Util::TString encrypted;
        return ValidateDataAccessKey(plain) >= 0 && !EncryptSensitiveDataElement2(plain, &encrypted, 0).Failed() &&
               !VerifySensitiveDataEncryption2(encrypted.c_str(), 0).Failed() && CopyKey(encrypted, buffer);
    });
}

bool DecryptOAuth2Key(const char* encrypted, char* buffer)
{
    const bool decrypted = Guarded(false, Silently, [&] {
        Util::TString plain;
        return DecryptSensitiveDataElement2(encrypted, &plain, 0).Succeeded() && buffer && CopyKey(plain, buffer);
    });
    if (!decrypted)
        LogError("Unable to decrypt employee field value, RecNum:%d", 0);
    return decrypted;
}
