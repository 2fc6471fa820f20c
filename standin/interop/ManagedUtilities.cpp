#include "platform/interop/ManagedUtilities.h"

#include "platform/windows/CodePage.h"
#include "standin/control/Calls.h"

#include <deque>

using namespace standin;

namespace {

// The managed layer's own copies of the texts that it has handed out.
struct ManagedTexts
{
    std::deque<std::wstring> texts;
};

const wchar_t* Keep(const Reply& reply, const char* usual)
{
    const Value text = reply.Failed() ? Value() : reply.Output<Value>(0, usual);
    if (text.IsNull())
        return nullptr;
    return The<ManagedTexts>().texts.emplace_back(WideFromAnsi(text.Text())).c_str();
}

} // namespace

bool ManagedCommonHelper::CreateZip(const char* first, const char* second, const char* third)
{
    return Ask("ManagedCommonHelper::CreateZip", first, second, third).Or(true, false);
}

int ManagedCommonHelper::ExtractZipFile(BSTR first, BSTR second, int number)
{
    return Ask("ManagedCommonHelper::ExtractZipFile", first, second, number).Or(0, -1);
}

const wchar_t* ComputeMD5Hash::GetFileContentMD5ForAwsS3(BSTR path)
{
    return Keep(Ask("ComputeMD5Hash::GetFileContentMD5ForAwsS3", path), "1B2M2Y8AsgTpgAmY7PhCfg==");
}

const wchar_t* CryptoHash::ComputeHash(BSTR first, BSTR second)
{
    return Keep(Ask("CryptoHash::ComputeHash", first, second), "hash");
}

BSTR IAMHydration::GetCoreV2HydrationURL(BSTR first, BSTR second, BSTR third)
{
    return Ask("IAMHydration::GetCoreV2HydrationURL", first, second, third).Bstr("https://hydrate");
}

BSTR IAMHydration::GetCoreV2HydrationURL(void* context, BSTR first, BSTR second, BSTR third)
{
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
    return Keep(Ask("IAMHydration::GetHydrationURLFromIAM", url), "https://hydrate");
}

const wchar_t* IAMHydration::GetHydrationURLFromIAM2(BSTR url)
{
    return Keep(Ask("IAMHydration::GetHydrationURLFromIAM2", url), "https://hydrate/2");
}
