// What the capture window asks for when it opens, and the company's closing date.

#include "platform/host/SettingsLib/PrefsTag.h"
#include "src/capture/ReferenceLists.h"
#include "tessara/capture.h"

namespace {

// Gives a tree with one child, "PreferencesData", however the step ends, so SNSGetInitData can
// take its front. Without an open company, or after an exception, "Preferences" is an empty text;
// on success it is an object that holds "General" and "Bills".
ptree getCompanyPreferencePtree()
{
    CaptureStep step("getCompanyPreferencePtree");
    step.Run(
        [&] {
            // Without an open company there are no preferences to read.
            const PrefsTag* preferences = PrefGetPrefHandle();
            if (!preferences)
            {
                AppendText(step.inner, "Preferences", "");
                PutStatus(step.inner, CaptureCode::LibraryFailed);
                LogTrace("SNSNativeBridge:: %s:: no preferences", step.function);
                return;
            }
            ptree& values = AppendChild(step.inner, "Preferences");
            AppendText(AppendChild(values, "General"), "CompanyName", preferences->GetCompanyName());
            AppendText(AppendChild(values, "Bills"), "DueDaysAfterReceipt",
                       Decimal(PrefGetPrefHandle()->GetBillDueDateDelay()));
            PutStatus(step.inner, CaptureCode::Success);
            LogTrace("SNSNativeBridge:: %s:: Preferences fetched", step.function);
        },
        [&](ptree& inner) {
            AppendText(inner, "Preferences", "");
            PutStatus(inner, CaptureCode::Exception);
            LogError("SNSNativeBridge:: %s::Exception", step.function);
        });
    return step.Finish("PreferencesData");
}

struct InitialPart
{
    const char* key;
    // A plain function pointer, so a lambda in the table can capture nothing: a builder that takes
    // a kind has the kind written into its lambda.
    ptree (*build)();
};

// The order here is the order of the calls and of the keys in the reply. For getUsersPtree, 11
// gives jobs and 2 falls through to vendors.
constexpr InitialPart kInitialParts[] = {
    {"VendorsData", [] { return getUsersPtree(2); }},
    {"JobsData", [] { return getUsersPtree(11); }},
    {"ClassesData", getClassesPtree},
    {"BankAccountsData", [] { return getAccountsPtree(ACCNT_TYPE_BANK); }},
    {"CreditCardsAccountsData", [] { return getAccountsPtree(ACCNT_TYPE_CREDIT_CARD); }},
    {"ChartOfAccountsData", [] { return getAccountsPtree(ACCNT_TYPE_ALL); }},
    {"AccountsPayableData", [] { return getAccountsPtree(ACCNT_TYPE_ACCOUNTS_PAYABLE); }},
    {"PreferencesData", getCompanyPreferencePtree},
};

} // namespace

// Each part answers for itself, so the reply has all eight keys however many failed.
TESSARA_EXPORT char* SNSGetInitData()
{
    LogInfo("SNSNativeBridge::Entering %s", __func__);
    ptree reply;
    for (const InitialPart& part : kInitialParts)
    {
        ptree built = part.build();
        // The builder's tree has one child under the builder's own key. That key is dropped, and
        // the child is moved out and filed under part.key. front() needs a child to be there, so a
        // builder must not return an empty tree.
        AppendChild(reply, part.key, std::move(built.front().second));
    }
    char* text = PtreeToJsonText(reply);
    LogInfo("SNSNativeBridge::Exiting %s", __func__);
    return text;
}

TESSARA_EXPORT char* SNSGetClosingDate()
{
    ptree inner;
    // Guarded takes the failure handler first and the work second, the reverse of CaptureStep's
    // Run.
    Guarded(
        [&] {
            // The work may have thrown after it wrote "Date"; starting from an empty tree keeps
            // the reply from holding that key twice.
            inner = ptree();
            PutDate(inner, "Date", NullDate);
            PutStatus(inner, CaptureCode::Exception);
            LogError("SNSNativeBridge::%s: Exception", __func__);
        },
        [&] {
            const PrefsTag* preferences = PrefGetPrefHandle();
            if (!preferences)
            {
                Verify(false, "hPrefs");
                // The date says nothing here; the status is what tells the caller that the closing
                // date could not be read.
                PutDate(inner, "Date", NullDate);
                PutStatus(inner, CaptureCode::LibraryFailed);
                LogTrace("SNSNativeBridge::SNSGetClosingDate: pref handle is not found.");
                return;
            }
            // A zero date with success says that the company has no closing date.
            const DateType32 closing = preferences->GetCurrentClosingDate();
            PutDate(inner, "Date", closing);
            PutStatus(inner, CaptureCode::Success);
            if (closing.IsZero())
                LogTrace("SNSNativeBridge::SNSGetClosingDate: Closing date is not set");
        });
    char* text = PtreeToJsonText(Wrapped("NativeResponse", std::move(inner)));
    LogInfo("SNSNativeBridge::Exiting %s", __func__);
    return text;
}
