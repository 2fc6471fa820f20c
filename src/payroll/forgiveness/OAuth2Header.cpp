/*
 * Asks the identity exports for the current user's id, then for that user's header, and returns an
 * empty text when a step yields nothing.
 */
#include "src/payroll/forgiveness/OAuth2Header.h"

#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "src/payroll/forgiveness/OwnExports.h"
#include "tessara/identity.h"

std::string PPPForgivenessFTEDetails::GetOAuth2Header()
{
    std::string header;
    Guarded(
        Complaint("PPPForgivenessFTEDetails::GetOAuth2Header::Exception while getting the OAuth2 header. Aborting."),
        [&] {
            // The library must stay loaded while the function pointers found in it are in use,
            // hence the shared scope.
            const Library bridge(LoadLibraryA(kBridgeLibrary));
            if (!bridge)
                return;

            std::string iamUserId;
            if (auto* getUserId = FindFunction<decltype(::GetIAMUserId)>(bridge.Get(), "GetIAMUserId"))
            {
                const LocalText userId(getUserId());
                if (userId && *userId.Get())
                    iamUserId = userId.Get();
            }
            auto* getHeader = FindFunction<decltype(::GetOAuth2Header)>(bridge.Get(), "GetOAuth2Header");
            if (getHeader && !iamUserId.empty())
                getHeader(header, iamUserId.data(), false);

            // A header of nothing but line breaks ends up empty: the search gives npos, and npos +
            // 1 wraps to 0.
            if (header.empty())
                LogInfo("PPPForgivenessFTEDetails::GetOAuth2Header::Failed to get signed-in state for the user. "
                        "Please try to sign-in again!");
            else
                header.erase(header.find_last_not_of("\r\n") + 1);
        });
    return header;
}
