#include "src/identity/stepup/StepUpAddresses.h"
#include "src/identity/stepup/StepUpConfig.h"
#include "src/identity/stepup/TrackerSupport.h"

#include "standin/control/Configuration.h"
#include "tests/support/HostTest.h"

#include <sstream>

namespace {

using StepUpAddresses = HostTest;

const std::string kStepUpPage = "https://accounts.pellion.com/index.html?ravu_sso_mfa=true";
const std::string kReturnPage = "https://download.pellion.com/http.pellion/TovraMFA/passresultsandclosev1.html"
                                "%3fevalcrit%3dPolicy";

std::string Address(const char* redirect = "", const char* query = "", bool noPhone = false, bool ico = false)
{
    const TrackerSupport tracker("test", "t-1");
    Util::TString out = "stale";
    EXPECT_TRUE(StepUpConfig::getTargetMFAURL("auth-7", redirect, "Plugin", query, noPhone, ico, tracker, out));
    return out.c_str();
}

TEST_F(StepUpAddresses, WithTheDefaultsTheReturnAddressIsEscapedOnceAfterThePageParameters)
{
    EXPECT_EQ(Address(), kStepUpPage +
                             "&ravu_policies=COMPLETE_RECOVERY_PHONE_CHALLENGE&offering_id=Pellion.morvane.desktop"
                             "&ravu_identifier_first=true&redirect_url=" +
                             kReturnPage + "%26userId%3dauth-7%26PID%3dPlugin%26tid%3dt-1");
}

TEST_F(StepUpAddresses, CustomParametersReplaceTheOfferingAndTheOneWindowRequestDropsThePolicy)
{
    EXPECT_EQ(Address("", "a=1&b=2"),
              kStepUpPage + "&ravu_policies=COMPLETE_RECOVERY_PHONE_CHALLENGE&a=1&b=2&redirect_url=" + kReturnPage +
                  "%26userId%3dauth-7%26PID%3dPlugin%26tid%3dt-1");
    // The encoded "&ICO=1" leaves the return page ending in something other than "&".
    EXPECT_EQ(Address("", "", false, true),
              kStepUpPage + "&offering_id=Pellion.morvane.desktop&ravu_identifier_first=true&redirect_url=" +
                  kReturnPage + "%26ICO%3D1%26userId%3dauth-7%26PID%3dPlugin%26tid%3dt-1");
}

TEST_F(StepUpAddresses, APolicyForAUserWithoutAPhoneFollowsItsSetting)
{
    SetRemoteValue("StepUp", "AddPolicyDuringCollection", "0");
    EXPECT_THAT(Address("", "", true), Not(HasSubstr("ravu_policies")));
    EXPECT_THAT(Address("", "", false), HasSubstr("ravu_policies"));
}

TEST_F(StepUpAddresses, TheCallersRedirectIsEscapedOnlyWithTheWholeReturnAddress)
{
    SetRemoteValue("StepUp", "STicketType", "ot");
    EXPECT_THAT(Address("https://example.test/done?x=1&y=%41"),
                testing::EndsWith("%26userId%3dauth-7%26stType%3dOT%26PID%3dPlugin%26tid%3dt-1"
                                  "%26redirect_url%3dhttps://example.test/done%3fx%3d1%26y%3d%41"));
}

TEST_F(StepUpAddresses, TheReturnAddressIsEscapedByTheCanonicalisersRules)
{
    // The scheme is lower-cased, a backslash after it turns into "/", and "%", ":", "/" and "~" stay as they are.
    SetRemoteValue("StepUp", "TargetMFAURLForRedirection", "HTTPS://r.test/back");
    EXPECT_THAT(
        Address("x y\"#$+,;<>@[\\]^`{|}~%:/\xE9\x7F"),
        testing::EndsWith("&redirect_url=https://r.test/back%3fuserId%3dauth-7%26PID%3dPlugin%26tid%3dt-1"
                          "%26redirect_url%3dx%20y%22%23%24%2b%2c%3b%3c%3e%40%5b/%5d%5e%60%7b%7c%7d~%:/%e9%7f"));
}

TEST_F(StepUpAddresses, AReturnPageWithoutASchemeIsEscapedWholeUpToTheCallersScheme)
{
    SetRemoteValue("StepUp", "TargetMFAURLForRedirection", "//r.test/Back?a=1");
    EXPECT_THAT(Address("https://c.test/x?b=2"),
                testing::EndsWith("&redirect_url=//r.test/Back%3fa%3d1%26userId%3dauth-7%26PID%3dPlugin%26tid%3dt-1"
                                  "%26redirect_url%3dhttps://c.test/x%3fb%3d2"));
}

TEST_F(StepUpAddresses, AnOverlongReturnAddressIsCut)
{
    const std::string redirect(5000, 'r');
    const std::string address = Address(redirect.c_str());
    const std::string escaped = address.substr(address.find("&redirect_url=") + 14);
    EXPECT_EQ(escaped.size(), 4095u);
}

TEST_F(StepUpAddresses, AReaderThatThrowsGivesItsDefault)
{
    const TrackerSupport tracker("test", "t-1");
    Fail("DCE::GetValue2", Fault::Exception);
    Util::TString out;
    EXPECT_TRUE(StepUpConfig::getTargetMFAURL("auth-7", "", "Plugin", "", false, false, tracker, out));
    EXPECT_THAT(LoggedErrors(), Contains(HasSubstr("An exception occured while getting configuration string")));
}

TEST_F(StepUpAddresses, AFailureWhileBuildingGivesNoAddress)
{
    const TrackerSupport tracker("test", "t-1");
    Fail("URLEncode", Fault::Exception);
    Util::TString out = "stale";
    EXPECT_FALSE(StepUpConfig::getTargetMFAURL("auth-7", "", "Plugin", "", false, true, tracker, out));
    EXPECT_EQ(out, "");
    EXPECT_THAT(LoggedErrors(), ElementsAre("StepUpConfig: getTargetMFAURL threw an exception."));
}

TEST_F(StepUpAddresses, TheSeparatorFollowsTheAddressesQuery)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"https://a.test/page", "https://a.test/page?userId=u", "https://a.test/page?CheckU=1&userId=u"},
        {"https://a.test/page?", "https://a.test/page?userId=u", "https://a.test/page?CheckU=1&userId=u"},
        {"https://a.test/page?a=1", "https://a.test/page?a=1&userId=u", "https://a.test/page?a=1&CheckU=1&userId=u"},
        {"https://a.test/page?a=1&", "https://a.test/page?a=1&userId=u", "https://a.test/page?a=1&CheckU=1&userId=u"},
    };
    for (const auto& [address, withUser, withCheck] : cases)
    {
        std::ostringstream user;
        appendUserId(user, address, "u");
        EXPECT_EQ(user.str(), withUser);
        std::ostringstream check;
        appendCheckUserAndUserId(check, address, "u");
        EXPECT_EQ(check.str(), withCheck);
    }
}

TEST_F(StepUpAddresses, AReturnPageWithoutAQueryGetsOne)
{
    SetRemoteValue("StepUp", "TargetMFAURLForRedirection", "https://r.test/back");
    EXPECT_THAT(Address(), testing::EndsWith("&redirect_url=https://r.test/back%3fuserId%3dauth-7%26PID%3dPlugin"
                                             "%26tid%3dt-1"));
}

} // namespace
