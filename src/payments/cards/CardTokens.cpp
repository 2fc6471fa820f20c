#include "platform/host/UtilitiesLib/StringFunctions.h"
#include "platform/interop/MorvURLHelper.h"
#include "platform/interop/NetworkCalls.h"
#include "platform/windows/CodePage.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Settings.h"
#include "src/foundation/Text.h"
#include "src/payments/cards/PaymentsAuthHeader.h"
#include "src/payments/cards/SafeHttpClient.h"
#include "tessara/payments.h"

#include <cwchar>
#include <stdexcept>

namespace {

// The services' own addresses, for when the configuration names none.
constexpr const char* kTokenisationHost = "tokens.payments.morvane.com";
constexpr const char* kVoidBase = "https://transactions.payments.morvane.com/v2/charges/";

// What the two tokenisation exports name differently.
struct TokenisationForm
{
    const char* useTokenFailure;
    const char* hostFailure;
    const char* endpointKey;
    const char* endpoint;
    const char* endpointFailure;
    const char* failure;
};

constexpr TokenisationForm kFirstForm{
    "PCCP: Failed to read MAS UseToken value from DCE",
    "PCCP: Failed to read MAS CardTokenizationURL from DCE",
    "CardTokenizationEndpoint",
    "/morvane/v4/tokens",
    "PCCP: Failed to read MAS CardTokenizationEndpoint from DCE",
    "PCCP: Tokenization: Error in Tokenization",
};

constexpr TokenisationForm kSecondForm{
    "PCCP: Tokenization2: Failed to read MAS UseToken value from DCE",
    "PCCP: Tokenization2: Failed to read MAS CardTokenizationURL from DCE",
    "CardTokenizationEndpoint2",
    "/tokens",
    "PCCP: Tokenization2: Failed to read MAS CardTokenizationEndpoint from DCE",
    "PCCP: Tokenization2: Error in Tokenization",
};

// A remote setting over its default; a read that throws is logged and leaves the default.
std::string Setting(const char* key, std::string fallback, const char* failure)
{
    Guarded(Complaint(failure), [&] { fallback = RemoteValue("MAS", key, fallback); });
    return fallback;
}

std::string WebUrl(const char* urlKey, const char* overrideKey, const char* failure)
{
    std::string url;
    Guarded(Complaint(failure), [&] { url = MorvURLHelper::GetWebURL(urlKey, "MAS", overrideKey); });
    return url;
}

std::wstring Wide(const std::string& text)
{
    return WideFromAnsi(text);
}

// The body in the system code page, in a string that wipes itself.
secstr NarrowSecret(const wchar_t* text)
{
    const int length = text ? static_cast<int>(std::wcslen(text)) : 0;
    secstr narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, length, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

// The authorisation text followed by the caller's headers, with a line break between them so that neither spoils
// the other.
std::wstring HeaderBlock(const std::string& authorisation, const wchar_t* headers)
{
    const std::wstring caller = headers ? headers : L"";
    const bool joined = authorisation.size() > 2 && !caller.empty() && !caller.starts_with(L"\r\n");
    return Wide(authorisation) + (joined ? L"\r\n" : L"") + caller;
}

// With `authorise` set, the payments user's authorisation line goes before the caller's headers.
wchar_t* Tokenise(const TokenisationForm& form, const int* authorise, const wchar_t* headers, const wchar_t* body)
{
    if (Setting("UseToken", "0", form.useTokenFailure) != "1")
        return nullptr;
    std::string host = WebUrl("MAS_CARD_TOKENIZATION_URL", "CardTokenizationURL", form.hostFailure);
    const std::string path = Setting(form.endpointKey, form.endpoint, form.endpointFailure);
    if (host.empty())
        host = kTokenisationHost;

    return Guarded<wchar_t*>(nullptr, Complaint(form.failure), [&] {
        const std::wstring wideHost = Wide(host);
        const std::wstring widePath = Wide(path);
        const std::wstring block = authorise ? HeaderBlock(GetPaymentsOAuth2Header(*authorise), headers) : L"";
        SafeHttpClient client(wideHost.c_str(), L"POST", widePath.c_str(), authorise ? block.c_str() : headers);
        const std::string reply = [&] {
            const secstr narrow = NarrowSecret(body);
            const secstr request(narrow);
            return client.execute(request);
        }();
        return Util::AllocBSTRFromString(reply.c_str());
    });
}

} // namespace

wchar_t* GetCardBasedToken(wchar_t* headers, wchar_t* body)
{
    return Tokenise(kFirstForm, nullptr, headers, body);
}

wchar_t* GetCardBasedToken2(int authorise, wchar_t* headers, wchar_t* body)
{
    return Tokenise(kSecondForm, &authorise, headers, body);
}

int voidPayment(std::string body, std::string headers, std::string chargeId, std::string& response, std::string& status)
{
    std::string base = WebUrl("MAS_V2_VOID_URL", "V2VoidURL", "voidPayment: Failed to read MAS V2 void url from DCE");
    if (base.empty())
        base = kVoidBase;
    int result = -1;
    Guarded(Complaint("voidPayment caught exception"), [&] {
        // An id that holds "/", "?" or "#" must not send the authorised request elsewhere. Nor may an id that is a
        // dot segment: URL readers take "." and ".." as steps in the path however their dots are encoded.
        if (chargeId == "." || chargeId == "..")
            throw std::invalid_argument("a dot segment is no charge id");
        const std::string url = base + PercentEncoded(chargeId) + "/void";
        const std::string block = headers + GetPaymentsOAuth2Header(1);
        NetworkCalls calls;
        CComBSTR reply;
        CComBSTR statusCode;
        const Bstr wideUrl = ToBstr(url);
        const Bstr wideBody = ToBstr(body);
        const Bstr method = ToBstr("POST");
        const Bstr wideHeaders = ToSystemBstr(block);
        result =
            calls.sendCommand(wideUrl.Get(), wideBody.Get(), wideHeaders.Get(), method.Get(), 100, reply, statusCode);
        if (reply.m_str)
            response = ToNarrow(reply.m_str);
        if (statusCode.m_str)
            status = ToNarrow(statusCode.m_str);
    });
    return result;
}
