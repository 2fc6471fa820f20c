#pragma once

// The payments side of the host and of its managed payments layer: the company's merchant-service account, the
// payments sign-in identity and what its set-up window and the web plug-ins were asked for. The preferences that
// the payments features keep (counters included) are the company's and the users' DBPreferences texts.

#include <string>
#include <vector>

namespace standin {

struct PaymentsSignIn
{
    // What the company database keeps of the payments pre-sign-in prompt, and the row lock over it: how often this
    // user holds it, and whether another user of the company file does.
    std::string preMfaStatus;
    int preMfaRowLocks = 0;
    bool preMfaRowLockedElsewhere = false;
    // The payments user of the company database (authId and email below), once it has been loaded.
    bool paymentUserInfoLoaded = false;
    // What the service says of an e-mail change request for the payments e-mail.
    std::string ecrSubmissionStatus = "false";
    // The e-mail of each payments pre-sign-in prompt shown, in order.
    std::vector<std::string> preMfaPromptsShown;

    // The company has a merchant-service account.
    bool merchantAccount = false;
    bool checkScanService = false;
    bool keyEnterCheckService = false;
    // The user completes the payments sign-in when the managed layer asks for it.
    bool userCompletesSignIn = true;
    // The receive-payments form's instant-funding eligibility, and the GUID by which it tracks its launches.
    bool instantFundingEligible = true;
    std::string trackingGuid = "5b0f3a52-8d1e-4c7a-9e23-61f0c4d8a917";

    // The managed identity manager: made by the first call that needs it, dropped on request.
    bool identityManagerLive = false;
    int identityManagerDrops = 0;
    // The payments identity: who is signed in, and whether the payments account is linked to it.
    bool signedIn = false;
    bool accountLinked = false;
    std::string email = "owner@example.com"; // the identity's e-mail, known while signed in
    std::string authId = "payments-auth-7701";
    // Access points in the order in which the set-up window was shown for them.
    std::vector<std::string> setupWindowsShown;
    int realmAccessChecksScheduled = 0;
    // The access point of each sign-in, sign-out and link request, in order, as "SignIn:HomePage".
    std::vector<std::string> requests;
    // What the managed layer answers of realm-merge linking.
    std::string realmMergeLinking = "false";
};

} // namespace standin
