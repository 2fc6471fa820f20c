/*
 * Turns the library's lists of names and ids into trees for the capture window. An export goes
 * through ListReply to a builder, which hands ListTree its keys and a fetch; the fetch asks
 * SNSTxnWorker and passes the result to PutList. Failures become part of the tree at each stage:
 * PutList handles a failed status, ListTree an exception. The list therefore stands under the same
 * key however the call went. The builders keep no state between calls, and SNSGetInitData uses
 * several of them directly.
 */
#include "src/capture/ReferenceLists.h"

#include "platform/host/SettingsLib/PrefsTag.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/capture.h"

namespace {

// The outer key names the whole answer, the inner one the list inside it, beside the status.
struct ListKeys
{
    const char* wrapper;
    const char* list;
};

struct AccountKind
{
    int kind;
    ListKeys keys;
};

// Only the kinds with keys of their own; getAccountsPtree files any other kind under
// kChartOfAccounts.
constexpr AccountKind kAccountKinds[] = {
    {ACCNT_TYPE_BANK, {"BankAccountsData", "BanksAccounts"}},
    {ACCNT_TYPE_ACCOUNTS_PAYABLE, {"AccountsPayableData", "AccountsPayable"}},
    {ACCNT_TYPE_CREDIT_CARD, {"CreditCardsAccountsData", "CreditCardAccounts"}},
};
constexpr ListKeys kChartOfAccounts{"ChartOfAccountsData", "ChartOfAccounts"};
constexpr ListKeys kJobs{"JobsData", "Jobs"};
constexpr ListKeys kVendors{"VendorsData", "Vendors"};
constexpr ListKeys kClasses{"ClassesData", "Classes"};
constexpr ListKeys kTerms{"TermsData", "Terms"};
constexpr int kJobsKind = 11;

// Writes the list the library gave, and gives its length; on a failed status the list is "[]" whatever it held.
std::size_t PutList(ptree& inner, const char* key, const Util::Status& status, const SNSNameIdList& names,
                    const char* function)
{
    if (!status.Succeeded())
    {
        AppendText(inner, key, kEmptyList);
        PutStatus(inner, CaptureCode::LibraryFailed);
        LogTrace("SNSNativeBridge:: %s::failed", function);
        return 0;
    }
    // The text must be empty when entries follow, since a node with both text and children cannot
    // be written as JSON.
    ptree& list = AppendText(inner, key, names.empty() ? kEmptyList : "");
    for (const auto& [name, id] : names)
    {
        ptree& entry = AppendChild(list);
        AppendText(entry, "Name", name);
        AppendText(entry, "Id", Decimal(id));
    }
    PutStatus(inner, CaptureCode::Success);
    // The number of entries written; a failed status gives 0, the same as an empty list, so a
    // caller that cares must test the status too.
    return names.size();
}

// The builders' common road: the library's list under the keys, and "[]" with "3" when something throws.
template <class Fetch>
ptree ListTree(const char* function, ListKeys keys, const char* exceptionText, Fetch&& fetch)
{
    CaptureStep step(function);
    step.Run([&] { fetch(step); },
             [&](ptree& inner) {
                 // Uses the same keys.list as the fetch does, so the window finds the list in one
                 // place after an exception as well.
                 AppendText(inner, keys.list, kEmptyList);
                 PutStatus(inner, CaptureCode::Exception);
                 // exceptionText is itself the format and must hold exactly one %s, for the
                 // function name.
                 LogError(exceptionText, function);
             });
    return step.Finish(keys.wrapper);
}

} // namespace

ptree getAccountsPtree(int kind)
{
    // Starts from the fallback and is replaced on a match: 5 becomes "AccountsPayableData" with
    // "AccountsPayable", while -1 matches no row and stays the chart of accounts.
    ListKeys keys = kChartOfAccounts;
    for (const AccountKind& each : kAccountKinds)
        if (each.kind == kind)
            keys = each.keys;
    // The lambda refers to the locals kind and keys, which is sound because ListTree runs it
    // before it returns.
    return ListTree("getAccountsPtree", keys, "SNSNativeBridge:: %s::Exception happened", [&](CaptureStep& step) {
        SNSNameIdList accounts;
        const Util::Status status = SNSTxnWorker().getAccounts(accounts, static_cast<ACCNT_TYPE>(kind));
        PutList(step.inner, keys.list, status, accounts, step.function);
    });
}

// Asks the preferences before the library, and does not ask the library at all when classes are
// off.
ptree getClassesPtree()
{
    return ListTree("getClassesPtree", kClasses, "SNSNativeBridge:: %s::Exception", [&](CaptureStep& step) {
        const PrefsTag* preferences = PrefGetPrefHandle();
        if (!preferences)
        {
            Verify(false, "hPrefs");
            LogTrace("SNSNativeBridge:: %s:: fetching pref handle failed", step.function);
        }
        // Missing preferences are answered just like classes that are switched off. The null test
        // has to come first, as the second half uses the pointer.
        if (!preferences || !preferences->GetUseClasses())
        {
            AppendText(step.inner, kClasses.list, kEmptyList);
            PutStatus(step.inner, CaptureCode::ClassesOff);
            LogTrace("SNSNativeBridge:: %s:: Classe Not enabled", step.function);
            // Leaving here keeps PutList from adding the list and the status a second time.
            return;
        }
        SNSNameIdList classes;
        const Util::Status status = SNSTxnWorker().getClasses(classes);
        PutList(step.inner, kClasses.list, status, classes, step.function);
    });
}

ptree getTermsPtree()
{
    return ListTree("getTermsPtree", kTerms, "SNSNativeBridge:: %s::Exception", [&](CaptureStep& step) {
        SNSNameIdList terms;
        const Util::Status status = SNSTxnWorker().getTerms(terms);
        PutList(step.inner, kTerms.list, status, terms, step.function);
    });
}

ptree getUsersPtree(int kind)
{
    // Only the keys depend on this choice: a kind of 5 would be filed under "VendorsData", yet the
    // library is still asked for 5.
    const ListKeys keys = kind == kJobsKind ? kJobs : kVendors;
    return ListTree("getUsersPtree", keys, "SNSNativeBridge:: %s::Exception", [&](CaptureStep& step) {
        SNSNameIdList users;
        const Util::Status status = SNSTxnWorker().getUsers(users, kind);
        const std::size_t found = PutList(step.inner, keys.list, status, users, step.function);
        // PutList has already logged a failed status, so the count is logged only when there was a
        // list to count.
        if (status.Succeeded())
            LogTrace("SNSNativeBridge:: %s:: Found %d users", step.function, static_cast<int>(found));
    });
}

namespace {

// Has no guard of its own: it relies on the builders to turn their exceptions into an answer.
template <class Build>
char* ListReply(const char* function, Build&& build)
{
    LogTrace("SNSNativeBridge::Entering %s", function);
    char* text = PtreeToJsonText(build());
    LogTrace("SNSNativeBridge::Exiting %s", function);
    return text;
}

} // namespace

TESSARA_EXPORT char* SNSGetAccountsData(int kind)
{
    return ListReply(__func__, [&] { return getAccountsPtree(kind); });
}

TESSARA_EXPORT char* SNSGetClassesData()
{
    return ListReply(__func__, [] { return getClassesPtree(); });
}

TESSARA_EXPORT char* SNSGetTermsData()
{
    return ListReply(__func__, [] { return getTermsPtree(); });
}

TESSARA_EXPORT char* SNSGetUserData(int kind)
{
    return ListReply(__func__, [&] { return getUsersPtree(kind); });
}

// The caller decides when a user-control error is to be shown; this is always the same.
TESSARA_EXPORT char* SNSGetUserControlError()
{
    ptree reply;
    PutStatus(reply, CaptureCode::UserControl);
    AppendChild(reply, "NativeResponse");
    return PtreeToJsonText(reply);
}
