// Which lending page opens when the user asks for financing. It weighs the user's role, the company file's realm, the
// sign-in, whether the pages were shown before and the lending switches; every step is logged and tracked, so that
// the lending service can follow how a user came to the page that opened.

#include "platform/host/CommandsUiLib/WindowManager.h"
#include "platform/host/MerchantLib/CreditCardPayment.h"
#include "platform/host/SettingsLib/CUser.h"
#include "platform/host/SettingsLib/Permissions.h"
#include "platform/host/UtilitiesLib/DCE.h"
#include "platform/interop/ManagedUtilities.h"
#include "platform/interop/NativeShellWindow.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Text.h"
#include "src/payroll/FundingMgrHelper.h"
#include "src/payroll/lending/LendingAddresses.h"
#include "tessara/identity.h"
#include "tessara/payroll.h"

#include <cstdlib>
#include <string>

using Config = CFundingHelper::CMorvCapitalConfig;
using RealmType = CFundingHelper::RealmType;

namespace {

// The comparison respects case, so "PPP" is not "ppp" and such a request takes the general lending
// route.
bool Is(const Util::TString& loanType, const char* word)
{
    return Util::CompareStrings(loanType.c_str(), word, Util::CaseSensitive) == 0;
}

// What one dispatch knows of the user and the company file once it has looked.
struct Dispatch
{
    // Both texts are held by reference and must outlive the dispatch; the two commands keep it
    // within their own call.
    const Util::TString& src;
    const Util::TString& track;
    RealmType kind = RealmType::NoRealm;
    bool visited = false;
    Util::TString coreRealm;
    // Stays 0 when no realm is found, and 0 is what sends both commands into the branch for files
    // without a realm.
    int authType = 0;
    // Starts as success so that a dispatch that never writes the mark is not taken for one that
    // failed to.
    Util::Status visitedStatus = Util::Status::Success();

    void Track(RealmType realmType, const Util::TString& realmId, const char* text) const
    {
        CFundingHelper::TrackEventForFundedRealm(realmType, realmId, text, src, track);
    }
    void LogAndTrack(const char* text) const
    {
        LogInfo(text);
        Track(kind, "", text);
    }

    // A merchant-services account makes the payments realm the one; the core realm counts only when the pages were
    // shown before or the core-realm switch is on.
    void FindRealm()
    {
        visited = CFundingHelper::CMorvDTData::ReadPrefMorvCapitalVisited();
        LogInfo("MorvCapitalVisited Status Flag is %s", visited ? "true" : "false");
        // The core realm is looked up only when there is no merchant-services account, so
        // coreRealm stays empty for a payments realm. If the lookup finds nothing, the kind
        // remains NoRealm.
        if (CreditCardPayment::UserHasMAS())
            kind = RealmType::PaymentsRealm;
        else if ((visited || Config::isMorvCapitalEnabledForCoreRealm()) &&
                 CFundingHelper::CMorvDTData::getCoreRealm(coreRealm))
            kind = RealmType::CoreRealm;
        LogInfo("Realm Type Value is %d", static_cast<int>(kind));
    }

    // How the app shell signs the page in to the realm found.
    void ChooseAuthType()
    {
        // Needs FindRealm to have run. With the second app shell the answer is fixed, 3 for
        // payments and 1 for core; otherwise the native shell window is asked.
        if (kind == RealmType::NoRealm)
            return;
        const bool appShellV2 = Config::isMorvCapitalonAppshellV2();
        if (kind == RealmType::PaymentsRealm)
            authType = appShellV2 ? 3 : NativeShellWindow::GetAuthTypeForPayments(true);
        else if (kind == RealmType::CoreRealm)
            authType = appShellV2 ? 1 : NativeShellWindow::GetAuthTypeForTovra(true, false);
    }

    // The first page shown for a realm marks the company file, so that later requests find the realm without the
    // core-realm switch.
    void MarkVisited(const char* failed, const char* loggedSet, const char* trackedSet)
    {
        // For a file already marked nothing is written and the status stays success, so the caller
        // goes on to launch. When the write fails, the status stays failed and both commands hold
        // back the lending page. The visited flag itself keeps the value it had at the start of
        // the request.
        if (visited)
            return;
        visitedStatus = CFundingHelper::CMorvDTData::WritePrefMorvCapitalVisited(true);
        if (visitedStatus.Failed())
        {
            LogError(failed);
            Track(kind, coreRealm, failed);
        }
        else
        {
            LogInfo(loggedSet);
            Track(kind, coreRealm, trackedSet);
        }
    }

    // The launch line of a realm: the core realm's id, or the payments realm looked up afresh.
    void TrackLaunch(const char* text) const
    {
        LogInfo(text);
        if (kind == RealmType::CoreRealm)
            Track(RealmType::CoreRealm, coreRealm, text);
        else
            Track(RealmType::PaymentsRealm, "", text);
    }
};

// Returns a copy, so the id remains usable once the returned text's owner goes out of scope. The
// test matters because a std::string cannot be built from a null pointer.
std::string SignedInUserId()
{
    const LocalText userId(GetIAMUserId());
    return userId ? userId.Get() : "";
}

// Empty when the user is signed out or the tokens have expired.
std::string OAuth2HeaderOf(std::string userId)
{
    // The id is taken by value because the call wants a writable character pointer; the caller's
    // text is never exposed to it.
    std::string header;
    GetOAuth2Header(header, userId.data(), false);
    return header;
}

// A configured value is used whole, and the file name then plays no part. Only the built-in
// address is put together from the host and the file.
Util::TString LearnMoreAddress(const char* key, const char* file)
{
    std::string value;
    FileSystem::DCE::GetValue2("MorvCapital", key, value);
    if (value.empty())
        value = std::string(kDownloadContentHost) + "/http.pellion/morvCapital/html/" + file;
    return Util::TString(value);
}

// Encoding keeps characters such as "&" or "=" inside an access point or tracking code from being
// read as further parameters of the page.
Util::TString Encoded(const Util::TString& text)
{
    return Util::TString(PercentEncoded(text));
}

// The page for a signed-out user, with the realm, the access point and what the user may do.
Util::TString SignedOutAddress(const Util::TString& realmId, const char* realmWord, const Dispatch& dispatch)
{
    // The two permissions are worked out when the address is built, and they are worded
    // differently: the first as "true" or "false", the second as "yes" or "no".
    const bool owner = CFundingHelper::IsCurrentUserOwner();
    const bool accounting = FeaturePermissionAvailable(ProgramFeature::Accounting, UserAction::View, false);
    return CFundingHelper::GetMorvCapitalUnauthenticatedURL() + "?realmid=" + Encoded(realmId) +
           "&realmtype=" + realmWord + "&src=" + Encoded(dispatch.src) + "&track=" + Encoded(dispatch.track) +
           "&isAdmin=" + (owner ? "true" : "false") + "&hasAccountingPermission=" + (accounting ? "yes" : "no");
}

// With no current user the answer is false, so the dispatch goes on instead of refusing.
bool IsAccountantUser()
{
    const CUser* user = GetCurrentUser();
    return user && user->IsAccountant();
}

} // namespace

// Opens the lending page, the learn-more page or the market place, and returns what the launch
// returned. The result starts as E_FAIL and changes only when one of these launches assigns it, so
// a refused accountant also yields E_FAIL. The steps build on each other: the realm is found
// first, then the way to sign in, then the sign-in itself is checked, and the file is marked just
// before the lending page opens.
LONG CFundingHelper::performMorvCapitalCommand(const Util::TString& src, const Util::TString& track)
{
    LONG result = E_FAIL;
    Dispatch dispatch{src, track};
    Guarded(
        [&] { LogError(dispatch.kind, "", "MorvaneCapital", "Error showing morv captial financing"); },
        [&] {
            dispatch.Track(RealmType::NoRealm, "", "User clicked Get Started");
            if (IsAccountantUser())
            {
                LogError(RealmType::NoRealm, "", "MorvaneCapital",
                         "Enterprise Accountant is not allowed to use MorvCapital");
                dispatch.Track(RealmType::NoRealm, "", "External Accountant is not allowed to use MorvCapital");
                return;
            }
            const bool enabled = CMorvCapitalConfig::isMorvCapitalEnabled();
            dispatch.FindRealm();
            const RealmType kind = dispatch.kind;
            // A file that has been shown the pages before carries on even when the switch is now
            // off.
            if (enabled || dispatch.visited)
            {
                Util::TString realmId;
                const char* realmWord = "";
                dispatch.ChooseAuthType();
                if (kind == RealmType::PaymentsRealm)
                {
                    CMorvDTData::getPaymentsRealm(realmId);
                    realmWord = "payments";
                    dispatch.Track(kind, realmId, "User has a Payments realm of file");
                }
                else if (kind == RealmType::CoreRealm)
                {
                    realmId = dispatch.coreRealm;
                    realmWord = "core";
                    dispatch.Track(kind, realmId, "User has a Core realm of file");
                }
                else if (dispatch.visited)
                    dispatch.Track(kind, "", "User has no realm on file");

                // The tokens are looked up only when there is a realm and the switch for the
                // signed-out page is on. This route returns early: it passes 3 in place of the
                // chosen sign-in type, and it neither marks the file as visited nor reaches the
                // market place.
                if (kind != RealmType::NoRealm && CMorvCapitalConfig::launchMorvCapitalUnauthenticatedPage() &&
                    OAuth2HeaderOf(SignedInUserId()).empty())
                {
                    dispatch.Track(kind, realmId, "User signed out/ oauth2 tokens expired");
                    result = LaunchMorvaneCapitalDirectLending(3, kind, SignedOutAddress(realmId, realmWord, dispatch));
                    dispatch.Track(kind, realmId, "MorvCapital: MORVCAPITAL_UNAUTHENTICATEDPAGE_SHOWN");
                    return;
                }
                LogInfo("Auth Type Value is %d", dispatch.authType);
                // Without a sign-in type, what follows depends on the user. Someone who is not the
                // owner gets the learn-more page; an owner is handed to the second app shell if
                // that is on. An owner without it drops through, and with no realm ends at the
                // market place below.
                if (dispatch.authType == 0 &&
                    (CMorvCapitalConfig::shouldContinueMorvCapitalForNoRealm() || dispatch.visited))
                {
                    if (!IsCurrentUserOwner())
                    {
                        dispatch.LogAndTrack(
                            "MorvaneCapital: No Realm on File, not attempting realm creation for non Admin.");
                        result = LaunchMorvaneCapitalLearnMorepage(
                            kind, LearnMoreAddress("MorvcapitalLearnMoreURL", "LearnMore.html"));
                        return;
                    }
                    dispatch.LogAndTrack("MorvaneCapital: No Realm on File. Performing Realm Creation before "
                                         "starting Morv Capital Direct Lending.");
                    if (CMorvCapitalConfig::isMorvCapitalonAppshellV2())
                    {
                        // The app shell makes the realm and opens the page itself; its result is not ours.
                        LaunchCapitalWithAppShellV2(const_cast<char*>("MorvCapital"), const_cast<char*>("Unknown"));
                        dispatch.Track(kind, "", "No ream on file, Launching MorvCapital with preROA in AppshellV2");
                        return;
                    }
                }
                else
                    dispatch.LogAndTrack("MorvaneCapital: Realm on file exists, Not attempting Realm Creation.");

                if (kind == RealmType::NoRealm)
                    LogInfo("No Realm available on file. Not going for MorvCapital");
                else
                {
                    // The mark is written before the launch because its outcome decides the page:
                    // if it cannot be stored, the market place opens instead of direct lending.
                    dispatch.MarkVisited("MorvaneCapital:MORVCAPITALDL Failed to set value",
                                         "MorvaneCapital:MORVCAPITALDL set to true",
                                         "MorvaneCapital:MORVCAPITALDL set to true");
                    if (!dispatch.visitedStatus.Failed())
                    {
                        dispatch.TrackLaunch("MorvaneCapital:Launch Morv Captial Direct Lending.");
                        // The market place rides along, unencoded, as the page's way back.
                        const Util::TString address = Formatted("%s?failed=%s?track=%s&src=%s", GetMorvCapitalURL(),
                                                                GetMorvMarketPlaceURL(), Encoded(track), Encoded(src));
                        result = LaunchMorvaneCapitalDirectLending(dispatch.authType, kind, address);
                    }
                }
            }

            // The fallback for three cases: no realm, lending neither enabled nor shown before, or
            // a mark that could not be stored. Routes that opened another page have already
            // returned. For example, a payments realm with the switch off but the pages shown
            // before skips this block, while an enabled file without a realm enters it.
            if (kind == RealmType::NoRealm || !(enabled || dispatch.visited) || dispatch.visitedStatus.Failed())
            {
                // The wording follows the switch alone, so with the switch on one text covers both
                // the missing realm and the failed mark.
                const char* text = enabled ? "MorvaneCapital:Launch Morv Captial Market Place. Realm Criteria is not "
                                             "matching or internal error occured"
                                           : "MorvaneCapital is not enabled in DCE. MorvaneCapital:Launch Morv "
                                             "Captial Market Place.";
                dispatch.LogAndTrack(text);
                const Util::TString address =
                    Formatted("%s?track=%s&src=%s", GetMorvMarketPlaceURL(), Encoded(track), Encoded(src));
                result = LaunchMorvaneCapitalMarketPlace(kind, address);
            }
        });
    return result;
}

// Follows the same order as the general command but differs in two ways. There is no market place
// to fall back on, so a request that cannot go on opens nothing and returns E_FAIL. And the tokens
// are checked only for a core realm, where a missing sign-in brings up a window instead of a
// signed-out page.
LONG CFundingHelper::performMorvCapitalPPPCommand(const Util::TString& src, const Util::TString& track,
                                                  const Util::TString& loanType)
{
    LONG result = E_FAIL;
    Dispatch dispatch{src, track};
    Guarded(
        [&] { LogError(dispatch.kind, "", "MorvCapitalPPP", "Error showing morv captial financing"); },
        [&] {
            dispatch.Track(RealmType::NoRealm, "", "MorvCapitalPPP: User clicked Get Started for PPP");
            if (IsAccountantUser())
            {
                constexpr const char* kRefused = "External Accountant is not allowed to use MorvCapital PPP";
                LogError(RealmType::NoRealm, "", "MorvCapitalPPP", kRefused);
                dispatch.Track(RealmType::NoRealm, "", kRefused);
                return;
            }
            // This one flag selects both the switch to consult and the address to open; any loan
            // type other than "ppp_forgiveness" is treated as the plain PPP case.
            const bool forgiveness = Is(loanType, "ppp_forgiveness");
            const bool enabled = forgiveness ? CMorvCapitalConfig::isMorvCapitalPPPForgivenessEnabled()
                                             : CMorvCapitalConfig::isMorvCapitalPPPEnabled();
            dispatch.FindRealm();
            const RealmType kind = dispatch.kind;
            if (!enabled && !dispatch.visited)
                return;

            // Asking for the address also tracks an event, so it should be asked for once per
            // launch. The two uses below exclude each other, because the sign-in route returns
            // before the later one.
            const auto pageAddress = [&](RealmType realmType) {
                dispatch.Track(realmType, "",
                               forgiveness ? "MorvCapitalPPP: GetMorvCapitalPPPForgivenessURL"
                                           : "MorvCapitalPPP: GetMorvCapitalPPPURL");
                return forgiveness ? GetMorvCapitalPPPForgivenessURL() : GetMorvCapitalPPPURL();
            };
            dispatch.ChooseAuthType();
            if (kind == RealmType::NoRealm && dispatch.visited)
                dispatch.Track(kind, "", "MorvCapitalPPP :User has no realm on file");
            else if (kind == RealmType::PaymentsRealm)
                dispatch.Track(kind, "", "MorvCapitalPPP: User has a Payments realm of file");
            else if (kind == RealmType::CoreRealm)
            {
                const Util::TString& core = dispatch.coreRealm;
                dispatch.Track(kind, core, "MorvCapitalPPP: User has a Core realm of file");
                const std::string userId = SignedInUserId();
                // A core realm without tokens is settled entirely in this block, which always
                // returns. The file is therefore not marked as visited on this route, even when
                // the page opens after the sign-in.
                if (OAuth2HeaderOf(userId).empty())
                {
                    dispatch.Track(kind, core, "MorvCapitalPP: User does not have valid oauth2 tokens");
                    // The tokens are asked for again once the window reports success, because the
                    // page opens only if the sign-in really produced them. Closing the window
                    // leaves the result at E_FAIL.
                    if (ShowPPPScreen(GetCurrentWindow(), "", true, true, loanType) && !OAuth2HeaderOf(userId).empty())
                    {
                        result = LaunchMorvaneCapitalPPP(dispatch.authType, kind, pageAddress(kind), loanType);
                        dispatch.Track(kind, core, "MorvCapitalPPP: MORVCAPITAL_PPP_HOMEPAGE_SHOWN on Sign In");
                    }
                    else
                        dispatch.Track(kind, core, "MorvCapitalPPP: User closed PPP preSign in Window");
                    return;
                }
            }
            LogInfo("Auth Type Value is %d", dispatch.authType);
            // As in the general command, a user who is not the owner gets the learn-more page. An
            // owner without a realm gets no page launched by this function: after the app shell is
            // started, or the failure logged, the test for a missing realm below ends the request
            // with E_FAIL.
            if (dispatch.authType == 0 &&
                (CMorvCapitalConfig::shouldContinueMorvCapitalForNoRealm() || dispatch.visited))
            {
                if (!IsCurrentUserOwner())
                {
                    dispatch.LogAndTrack("MorvCapitalPPP :: No Realm on File, not attempting realm creation for "
                                         "non Admin for PPP.");
                    result = LaunchMorvaneCapitalLearnMorepage(
                        kind, LearnMoreAddress("MorvcapitalLearnMorePPPURL", "LearnMorePPP.html"));
                    return;
                }
                dispatch.LogAndTrack(
                    "MorvCapitalPPP: No Realm on File. Performing Realm Creation before starting Morv Capital PPP.");
                if (CMorvCapitalConfig::isMorvCapitalonAppshellV2())
                {
                    LaunchCapitalWithAppShellV2(const_cast<char*>("MorvCapitalPPP"), const_cast<char*>("Unknown"));
                    dispatch.Track(kind, "", "No ream on file, Launching MorvCapitalPPP with preROA in AppshellV2");
                }
                else
                    dispatch.LogAndTrack("MorvCapitalPPP: Login Failed during Realm Creation.");
            }
            else
                dispatch.LogAndTrack("MorvCapitalPPP: Realm on file exists, Not attempting Realm Creation for PPP");

            // This test has to come before the marking, so that a file without a realm is never
            // recorded as having been shown the pages.
            if (kind == RealmType::NoRealm)
            {
                LogInfo("No Realm available on file. Not going for MorvCapital PPP");
                return;
            }
            dispatch.MarkVisited("MorvCapitalPPP: MORVCAPITALDL Failed to set value",
                                 "MorvCapitalPPP:MORVCAPITALDL set to true",
                                 "MorvCapitalPPP: MORVCAPITALDL set to true");
            // A mark that cannot be stored ends the request here, without any page.
            if (dispatch.visitedStatus.Failed())
                return;
            dispatch.TrackLaunch("MorvCapitalPPP: Launch MorvCaptial PPP flow");
            result = LaunchMorvaneCapitalPPP(dispatch.authType, kind, pageAddress(kind), loanType);
        });
    return result;
}

// The entry point for a lending request, routed by loan type: "ppp" and "ppp_forgiveness" go to
// the PPP command, and anything else, an empty type included, to the general one. The access point
// and tracking code are stored before either command runs, so they are in place for whatever page
// it opens, and they stay stored even if the request is then refused.
TESSARA_EXPORT LONG launchFundingSupport(const char* accessPoint, const char* trackCode, const char* loanType)
{
    const Util::TString source(accessPoint);
    const Util::TString track(trackCode);
    const Util::TString kind(loanType);
    LogInfo("Received launch funding from AccessPoint:%s with TrackCode:%s and LoanType:%s", source, track, kind);
    FundingLaunchSource() = source;
    FundingLaunchTrack() = track;
    if (Is(kind, "ppp") || Is(kind, "ppp_forgiveness"))
        return CFundingHelper::performMorvCapitalPPPCommand(source, track, kind);
    return CFundingHelper::performMorvCapitalCommand(source, track);
}

// Opens the banner's explore window over the given parent, with size and address taken from the
// configuration.
TESSARA_EXPORT void LaunchMorvCapExplore(HWND parent)
{
    Guarded([] { LogError("Exception in launcing Morv Capital Banner"); },
            [&] {
                std::string height;
                std::string width;
                std::string url;
                // The reading has a guard of its own so that a failure there is logged and the
                // window is still launched with the values read so far.
                Guarded(
                    [] {
                        LogError("Exception in reading DCE values for Form Height, Width & URL for Morv Capital "
                                 "Banner");
                    },
                    [&] {
                        FileSystem::DCE::GetValue3("MorvCapital", "Banner", "FormHeight", height);
                        FileSystem::DCE::GetValue3("MorvCapital", "Banner", "FormWidth", width);
                        FileSystem::DCE::GetValue3("MorvCapital", "Banner", "ExploreURL", url);
                    });
                // A height or width that is missing or not a number becomes 0 here, since atoi
                // yields 0 for such text. The address is passed as a separate copy, not as a
                // pointer into the local string, which ends with this block.
                ManagedCommonHelper::LaunchMorvCapExplore(parent, std::atoi(height.c_str()), std::atoi(width.c_str()),
                                                          FreeStoreCopy(url));
            });
}
