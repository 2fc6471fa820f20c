// The managed layer's small utilities, for the host. None of these guards: what the managed side throws, and a text
// that cannot become a BSTR (_com_error(E_OUTOFMEMORY)), reach the caller.

#include "platform/interop/ManagedUtilities.h"
#include "src/foundation/Log.h"
#include "src/foundation/Text.h"
#include "tessara/foundation.h"

namespace {

// The level at which the host's operations log keeps program error codes.
constexpr Util::LogKind kProgramErrorCode{5, 5};

// A wide result is copied before it reaches the caller, who keeps the text as it was when there is none.
void AssignManagedResult(Util::TString& target, const wchar_t* result)
{
    if (result)
        AssignManagedReply(target, Bstr(SysAllocString(result)).Get());
}

// A URL that the identity service hands over, which becomes the caller's; none empties the target.
void TakeHydrationUrl(Util::TString& target, BSTR url)
{
    const Bstr owned(url);
    AssignTStringFromBstr(target, owned.Get());
}

} // namespace

TESSARA_EXPORT bool CreateZip(const char* first, const char* second, const char* third)
{
    return ManagedCommonHelper::CreateZip(first, second, third);
}

TESSARA_EXPORT int ExtractZipFile(const char* first, const char* second, int number)
{
    return ManagedCommonHelper::ExtractZipFile(ToBstrOrNull(first).Get(), ToBstrOrNull(second).Get(), number);
}

TESSARA_EXPORT void GenerateProgramErrorCode(const char* text)
{
    Log(kProgramErrorCode, "%s", text ? text : "");
}

TESSARA_EXPORT void GetFileContentMD5HashForAwsS3(Util::TString path, Util::TString& digest)
{
    AssignManagedResult(digest, ComputeMD5Hash::GetFileContentMD5ForAwsS3(ToBstr(path).Get()));
}

TESSARA_EXPORT void ComputeCryptoHash(Util::TString first, Util::TString second, Util::TString& hash)
{
    AssignManagedResult(hash, CryptoHash::ComputeHash(ToBstr(first).Get(), ToBstr(second).Get()));
}

TESSARA_EXPORT void GetCoreV2HydrationURL(Util::TString& first, Util::TString& second, Util::TString& third,
                                          Util::TString& url)
{
    TakeHydrationUrl(
        url, IAMHydration::GetCoreV2HydrationURL(ToBstr(first).Get(), ToBstr(second).Get(), ToBstr(third).Get()));
}

TESSARA_EXPORT void GetCoreV2HydrationURLEx(void* context, Util::TString& first, Util::TString& second,
                                            Util::TString& third, Util::TString& url)
{
    TakeHydrationUrl(url, IAMHydration::GetCoreV2HydrationURL(context, ToBstr(first).Get(), ToBstr(second).Get(),
                                                              ToBstr(third).Get()));
}

TESSARA_EXPORT int GetCoreV2HydrationURLAsync(Util::TString& first, Util::TString& second, Util::TString& third,
                                              Util::TString& fourth, void* callbackContext)
{
    return IAMHydration::GetCoreV2HydrationURLAsync(ToBstr(first).Get(), ToBstr(second).Get(), ToBstr(third).Get(),
                                                    ToBstr(fourth).Get(), callbackContext);
}

TESSARA_EXPORT int GetCoreV2HydrationURLAsyncEx(void* context, Util::TString& first, Util::TString& second,
                                                Util::TString& third, Util::TString& fourth, void* callbackContext)
{
    return IAMHydration::GetCoreV2HydrationURLAsync(context, ToBstr(first).Get(), ToBstr(second).Get(),
                                                    ToBstr(third).Get(), ToBstr(fourth).Get(), callbackContext);
}

TESSARA_EXPORT void GetHydrationURLFromIAM(Util::TString& url, Util::TString& hydrationUrl)
{
    hydrationUrl = Util::TString(IAMHydration::GetHydrationURLFromIAM(ToBstr(url).Get()));
}

TESSARA_EXPORT void GetHydrationURLFromIAM2(Util::TString& url, Util::TString& hydrationUrl)
{
    hydrationUrl = Util::TString(IAMHydration::GetHydrationURLFromIAM2(ToBstr(url).Get()));
}
