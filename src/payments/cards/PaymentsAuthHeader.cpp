#include "src/payments/cards/PaymentsAuthHeader.h"

#include "src/foundation/Log.h"
#include "src/foundation/Settings.h"
#include "tessara/identity.h"

#include <cctype>

namespace {

// The size of the buffer that the user id is copied into, its terminator included.
constexpr std::size_t kUserIdBuffer = 512;

bool IsBlank(char character)
{
    return std::isspace(static_cast<unsigned char>(character)) != 0;
}

} // namespace

std::string GetPaymentsOAuth2Header(int enabled)
{
    const Util::TString userId = ReadUserPreference("PAYMENTS_USER_EMAIL_ID");
    if (enabled == 0)
        return {};
    if (userId.Length() >= kUserIdBuffer)
    {
        LogError("PCCP: GetOAuth2Header: Length of UserID is larger than the buffer");
        return {};
    }
    if (userId.Length() == 0)
    {
        LogError("PCCP: GetOAuth2Header: UserID length was zero");
        return {};
    }

    std::string header;
    GetPaymentsOAuth2Header(header, std::string(userId.c_str(), userId.Length()));
    if (!header.empty() && IsBlank(header.back()))
        header.erase(header.find_last_not_of(" \t\r\n\v\f") + 1);
    if (!header.empty() && IsBlank(header.front()))
        header.erase(0, header.find_first_not_of(" \t\r\n\v\f"));
    return "\r\n" + header;
}
