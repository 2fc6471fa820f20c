/*
 * Hands out the company's OAuth tokens while a company is open. The output is cleared first, so a
 * failed call leaves it empty.
 */
#include "platform/host/SettingsLib/MorvIdentityManagerTokens.h"

#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Identity.h"

using namespace standin;

Util::Status GetMorvIdentityManagerOAuthTokens(Util::TString& tokens)
{
    tokens.Clear();
    if (Fails("GetMorvIdentityManagerOAuthTokens") || !The<CompanyState>().open)
        return Util::Status::Failure();
    tokens = The<Identity>().companyOAuth1Tokens.c_str();
    return Util::Status::Success();
}
