/*
 * Stands in for a set of managed helpers: zip calls, forms, hashes and hydration URLs. Each call
 * except the banner launch asks for a scripted reply and supplies a usual answer for when there is
 * none. The two hash functions really compute their digest and use it as that usual answer. Wide
 * texts go out through KeepManagedText, which holds on to them, so callers do not free them.
 */
#include "platform/interop/ManagedUtilities.h"

#include "platform/windows/CodePage.h"
#include "standin/control/Calls.h"
#include "standin/control/Files.h"
#include "standin/control/ManagedTexts.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <optional>

using namespace standin;

namespace {

std::string Base64(const unsigned char* bytes, std::size_t length)
{
    // Base64 turns every started group of three bytes into four characters: 16 bytes of MD5 give 4
    // * (18 / 3) = 24, and 32 bytes of SHA-256 give 4 * (34 / 3) = 44. EVP_EncodeBlock also writes
    // a closing zero, which lands on the string's own terminator.
    std::string text(4 * ((length + 2) / 3), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes, static_cast<int>(length));
    return text;
}

std::string Narrowed(BSTR text)
{
    // A null text becomes an empty one, so the hash functions need no null checks.
    return text ? AnsiFromWide(text) : std::string();
}

} // namespace

bool ManagedCommonHelper::CreateZip(const char* first, const char* second, const char* third)
{
    return Ask("ManagedCommonHelper::CreateZip", first, second, third).Or(true, false);
}

// The window answers what the test scripts; a user who just closes it gives 0.
PaymentReceiptFTUReturnType ManagedCommonHelper::LaunchPaymentReceiptFTU(HWND parent, int first, int second)
{
    const Reply reply = Ask("ManagedCommonHelper::LaunchPaymentReceiptFTU", parent, first, second);
    // Closing the window already answers 0, so a fault leaves as an exception to be told apart
    // from it.
    if (reply.Failed())
        throw InjectedFault();
    return reply.Or(PaymentReceiptFTUReturnType{0});
}

int ManagedCommonHelper::ExtractZipFile(BSTR first, BSTR second, int number)
{
    return Ask("ManagedCommonHelper::ExtractZipFile", first, second, number).Or(0, -1);
}

// A user who just closes a form has not gone through it.
bool ManagedCommonHelper::LaunchPreROAForm(HWND parent, BSTR text, bool flag1, bool flag2)
{
    const Reply reply = Ask("ManagedCommonHelper::LaunchPreROAForm", parent, text, flag1, flag2);
    // False already means a closed form, so it cannot also report a fault.
    if (reply.Failed())
        throw InjectedFault();
    return reply.Or(false);
}

bool ManagedCommonHelper::LaunchPPPForm(HWND parent, BSTR text, bool flag1, bool flag2, BSTR loanType)
{
    const Reply reply = Ask("ManagedCommonHelper::LaunchPPPForm", parent, text, flag1, flag2, loanType);
    if (reply.Failed())
        throw InjectedFault();
    return reply.Or(false);
}

// The banner keeps the address it was given, as the managed side does.
void ManagedCommonHelper::LaunchMorvCapExplore(HWND parent, int height, int width, char* url)
{
    // The height comes before the width here, the reverse of the usual window calls. Recording has
    // to precede the delete because it reads the address.
    Record("ManagedCommonHelper::LaunchMorvCapExplore", parent, height, width, url);
    // Takes ownership: the caller must have allocated the text with new[] and must not use or free
    // it afterwards. Null is harmless.
    delete[] url;
}

// The MD5 of the file's content in Base64, as the storage service takes it; null for a file that cannot be read.
const wchar_t* ComputeMD5Hash::GetFileContentMD5ForAwsS3(BSTR path)
{
    const std::optional<std::string> content = FileContent(Narrowed(path));
    // Stays null unless the file was read. An empty file still counts as read and gets the digest
    // of no bytes.
    Value digest;
    if (content)
    {
        unsigned char md5[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_Digest(content->data(), content->size(), md5, &length, EVP_md5(), nullptr);
        digest = Base64(md5, length);
    }
    const Reply reply = Ask("ComputeMD5Hash::GetFileContentMD5ForAwsS3", path);
    return KeepManagedText(reply, digest);
}

// The HMAC-SHA256 of the first text under the second as its key, in Base64.
const wchar_t* CryptoHash::ComputeHash(BSTR first, BSTR second)
{
    const std::string text = Narrowed(first);
    const std::string key = Narrowed(second);
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
         text.size(), mac, &length);
    // The digest is computed before the reply is asked for, and length, set by HMAC, limits the
    // encoding to the bytes in use.
    return KeepManagedText(Ask("CryptoHash::ComputeHash", first, second), Base64(mac, length));
}

BSTR IAMHydration::GetCoreV2HydrationURL(BSTR first, BSTR second, BSTR third)
{
    return Ask("IAMHydration::GetCoreV2HydrationURL", first, second, third).Bstr("https://hydrate");
}

BSTR IAMHydration::GetCoreV2HydrationURL(void* context, BSTR first, BSTR second, BSTR third)
{
    // Both overloads ask under the same name, so only the extra leading context tells their calls
    // apart.
    return Ask("IAMHydration::GetCoreV2HydrationURL", context, first, second, third).Bstr("https://hydrate");
}

int IAMHydration::GetCoreV2HydrationURLAsync(BSTR first, BSTR second, BSTR third, BSTR fourth, void* callbackContext)
{
    return Ask("IAMHydration::GetCoreV2HydrationURLAsync", first, second, third, fourth, callbackContext).Or(0, -1);
}

int IAMHydration::GetCoreV2HydrationURLAsync(void* context, BSTR first, BSTR second, BSTR third, BSTR fourth,
                                             void* callbackContext)
{
    return Ask("IAMHydration::GetCoreV2HydrationURLAsync", context, first, second, third, fourth, callbackContext)
        .Or(0, -1);
}

const wchar_t* IAMHydration::GetHydrationURLFromIAM(BSTR url)
{
    return KeepManagedText(Ask("IAMHydration::GetHydrationURLFromIAM", url), "https://hydrate");
}

const wchar_t* IAMHydration::GetHydrationURLFromIAM2(BSTR url)
{
    return KeepManagedText(Ask("IAMHydration::GetHydrationURLFromIAM2", url), "https://hydrate/2");
}
