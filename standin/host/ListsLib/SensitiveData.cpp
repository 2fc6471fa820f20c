// Sensitive texts are sealed with the platform's data protection, which authenticates them, under entropy that names
// the record, and written as "SDE2:" followed by the sealed block in base64.

#include "platform/host/ListsLib/SensitiveData.h"

#include "platform/windows/DataProtection.h"
#include "platform/windows/Heaps.h"
#include "standin/control/Calls.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstring>
#include <string>
#include <vector>

using namespace standin;

namespace {

constexpr std::string_view kMarker = "SDE2:";

std::string EntropyFor(int recordNumber)
{
    return "sensitive field of record " + std::to_string(recordNumber);
}

DATA_BLOB Blob(std::string_view bytes)
{
    return {static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()))};
}

// The plain text, or false when the text is not one that this host sealed for the record.
bool Open(const char* encrypted, int recordNumber, std::string& plain)
{
    const std::string_view text = encrypted ? encrypted : "";
    if (!text.starts_with(kMarker) || (text.size() - kMarker.size()) % 4 != 0)
        return false;
    const std::string_view coded = text.substr(kMarker.size());
    std::vector<BYTE> sealed(coded.size() / 4 * 3);
    const int decoded =
        EVP_DecodeBlock(sealed.data(), reinterpret_cast<const BYTE*>(coded.data()), static_cast<int>(coded.size()));
    if (decoded < 0)
        return false;
    sealed.resize(static_cast<std::size_t>(decoded) - (coded.ends_with("==") ? 2 : coded.ends_with("=") ? 1 : 0));

    DATA_BLOB in{static_cast<DWORD>(sealed.size()), sealed.data()};
    const std::string entropyText = EntropyFor(recordNumber);
    DATA_BLOB entropy = Blob(entropyText);
    DATA_BLOB out{};
    if (!CryptUnprotectData(&in, nullptr, &entropy, nullptr, nullptr, 0, &out))
        return false;
    plain.assign(reinterpret_cast<const char*>(out.pbData), out.cbData);
    OPENSSL_cleanse(out.pbData, out.cbData);
    LocalFree(out.pbData);
    return true;
}

} // namespace

int ValidateDataAccessKey(const char* key)
{
    return Ask("ValidateDataAccessKey").Or(key && *key ? 0 : -1, -1);
}

Util::Status EncryptSensitiveDataElement2(const char* plain, Util::TString* encrypted, int recordNumber)
{
    if (Fails("EncryptSensitiveDataElement2", recordNumber) || !plain || !encrypted)
        return Util::Status::Failure();
    DATA_BLOB in = Blob(plain);
    const std::string entropyText = EntropyFor(recordNumber);
    DATA_BLOB entropy = Blob(entropyText);
    DATA_BLOB out{};
    if (!CryptProtectData(&in, nullptr, &entropy, nullptr, nullptr, 0, &out))
        return Util::Status::Failure();
    std::string coded(4 * ((out.cbData + 2) / 3), '\0');
    EVP_EncodeBlock(reinterpret_cast<BYTE*>(coded.data()), out.pbData, static_cast<int>(out.cbData));
    LocalFree(out.pbData);
    *encrypted = (std::string(kMarker) + coded).c_str();
    return Util::Status::Success();
}

Util::Status VerifySensitiveDataEncryption2(const char* encrypted, int recordNumber)
{
    std::string plain;
    const bool opens = !Fails("VerifySensitiveDataEncryption2", recordNumber) && Open(encrypted, recordNumber, plain);
    OPENSSL_cleanse(plain.data(), plain.size());
    return opens ? Util::Status::Success() : Util::Status::Failure();
}

Util::Status DecryptSensitiveDataElement2(const char* encrypted, Util::TString* plain, int recordNumber)
{
    std::string opened;
    if (Fails("DecryptSensitiveDataElement2", recordNumber) || !plain || !Open(encrypted, recordNumber, opened))
        return Util::Status::Failure();
    *plain = opened.c_str();
    OPENSSL_cleanse(opened.data(), opened.size());
    return Util::Status::Success();
}
