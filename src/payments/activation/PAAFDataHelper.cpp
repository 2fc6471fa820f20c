#include "tessara/payments/PAAFDataHelper.h"

#include "platform/host/AppServicesLib/ListRights.h"
#include "platform/host/ConfigEngineLib/CGlobalValueCache.h"
#include "platform/host/EditListLib/EdList.h"
#include "platform/host/EditListLib/ViewIter.h"
#include "platform/host/EntityCreationLib/EDLAccount.h"
#include "platform/host/ListsLib/CAccnt.h"
#include "platform/host/SetupInterviewLib/QuickSetup.h"
#include "platform/host/ShellWindowLib/Instance.h"
#include "platform/host/TxnFormsLib/PaymentAccessPoint.h"
#include "platform/host/UtilitiesLib/StringFunctions.h"
#include "src/foundation/Guard.h"
#include "src/foundation/OwnedVariant.h"
#include "src/foundation/Text.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>

namespace {

constexpr const char* kGeneratedPrefix = "MorvanePayment_";

// The main window's string that names the global value of the user type, and the room for it.
constexpr WORD kMainWindowStrings = 0;
constexpr WORD kUserTypeValueName = 4350;
constexpr std::size_t kUserTypeNameSize = 25;
// The value of a new user; below it an upgrader.
constexpr int kNewUserMark = 34;

using AccountObject = Owner<ABM::EDLAccount*, &ABM::EDLAccount::Release>;

bool MayUseAccounts(ListAction action)
{
    const CAccnt any(0, FeatureType::Read);
    return ListPermissionAvailable(EdListTypeType::Accounts, kWholeList, action, any, false, 0);
}

bool MayUseAccounts(std::initializer_list<ListAction> actions)
{
    for (const ListAction action : actions)
        if (!MayUseAccounts(action))
            return false;
    return true;
}

struct BankAccountEntry
{
    const char* name;
    const char* number;
    const char* routingNumber;
    const char* online;
};

// Every bank account, in the list's order, with the numbers it goes by online when it has online banking. False when
// the user may not read the accounts.
template <class Visit>
bool ForEachBankAccount(Visit&& visit)
{
    if (!MayUseAccounts({ListAction::Open, ListAction::Create, ListAction::Modify}))
    {
        LogError("MorvPAAFExperience: Permission error - Unable to read Morvane bank accounts");
        return false;
    }
    CAccnt account;
    EdListViewIter accounts(GetAccntListPtr(), kWholeList, HideType::SkipHidden);
    for (accounts.First(account); account.IsValid(); accounts.Next(account))
    {
        if (account.GetType() != AccntTypeType::Bank)
            continue;
        const bool online = account.GetOnlineEnabled(0);
        visit(BankAccountEntry{
            account.GetQualifiedNameNoANum(), online ? account.GetOnlineAccntNum() : account.GetBankNo(),
            online ? account.GetOnlineRoutingNum() : account.GetRoutingNumber(), online ? "1" : "0"});
    }
    return true;
}

const char* UserTypeText(NewOrUpgrader type)
{
    switch (type)
    {
    case NewUser:
        return "NEWUSER";
    case Upgrader:
        return "UPGRADER";
    default:
        return "NOTSET";
    }
}

// A refused step ends the save.
bool Step(const Util::Status& status)
{
    return status.Succeeded();
}

short UpdateNamedAccount(const char* name, const char* accountNumber, const char* routingNumber)
{
    if (!ABM::EDLAccount::IsExistedName(name).Succeeded())
        return static_cast<short>(BankSaveResult::Failed);
    AccountObject account;
    if (!Step(ABM::EDLAccount::Create(account.Put(), name, nullptr)) || !account)
        return static_cast<short>(BankSaveResult::Failed);
    bool online = false;
    if (!Step(account->IsOnlineBankingAccount(online)))
        return static_cast<short>(BankSaveResult::Failed);
    // An account with online banking keeps the numbers its bank gives it.
    if (online)
        return static_cast<short>(BankSaveResult::Updated);
    const bool saved = Step(account->Init()) && Step(account->SetBankAccountNumber(accountNumber)) &&
                       Step(account->SetRoutingNumber(routingNumber)) && Step(account->Save(nullptr));
    return static_cast<short>(saved ? BankSaveResult::Updated : BankSaveResult::Failed);
}

short CreateGeneratedAccount(const Util::TString& name, const char* accountNumber, const char* routingNumber)
{
    AccountObject account;
    if (!Step(ABM::EDLAccount::Create(account.Put(), ABM::EDLAccount::kNewAccount, nullptr)) || !account)
        return static_cast<short>(BankSaveResult::Failed);
    const bool saved = Step(account->Init()) && Step(account->SetAccountType(AccntTypeType::Bank)) &&
                       Step(account->SetName(name.c_str())) && Step(account->SetBankAccountNumber(accountNumber)) &&
                       Step(account->SetRoutingNumber(routingNumber)) && Step(account->Save(nullptr));
    return static_cast<short>(saved ? BankSaveResult::Created : BankSaveResult::Failed);
}

} // namespace

void PAAFDataHelper::InitReceivePaymentActPaafEvents()
{
    ReceivePaymentActPaafEventWrapper();
}

void PAAFDataHelper::ReadAndPushMorvDataToPAAFControl()
{
    Guarded("MorvPAAFExperience: Unable to read Morvane data related to PAAF", [&] {
        ReadAndPushBankAccounts();
        ReadAndPushNewUserInfo();
        ReadAndPushUserHasMAS();
        ReadAndPushIndustryTypes();
        ReadAndPushPaymentAccessInfo();
    });
}

void PAAFDataHelper::ReadAndPushBankAccounts()
{
    Guarded("MorvPAAFExperience: Unable to read Morvane bank accounts", [&] {
        ForEachBankAccount([&](const BankAccountEntry& entry) {
            const Bstr name = ToBstr(entry.name);
            const Bstr number = ToBstr(entry.number);
            const Bstr routingNumber = ToBstr(entry.routingNumber);
            const Bstr online = ToBstr(entry.online);
            m_viewModel.AddBankAccount(MorvBankAccount(name.Get(), number.Get(), routingNumber.Get(), online.Get()));
        });
    });
}

void PAAFDataHelper::ReadAndPushNewUserInfo()
{
    Guarded("MorvPAAFExperience: Unable to read new user / upgrader information",
            [&] { m_viewModel.SetUserType(ToBstr(UserTypeText(IsNewOrUpgrader())).Get()); });
}

void PAAFDataHelper::ReadAndPushUserHasMAS() {}

void PAAFDataHelper::ReadAndPushIndustryTypes()
{
    Guarded("MorvPAAFExperience: Unable to read industry information", [&] {
        const auto contents = std::make_unique<char[]>(kADRContentSize);
        GetADRContents("Interview", contents.get());
        m_viewModel.SetIndustryTypes(ToBstrOrNull(contents.get()).Get());
    });
}

void PAAFDataHelper::ReadAndPushPaymentAccessInfo()
{
    Guarded("MorvPAAFExperience: Unable to read priority code information",
            [&] { m_viewModel.SetPaymentAccessInfo(ToBstr(Payment_AccessPoint).Get()); });
}

NewOrUpgrader PAAFDataHelper::IsNewOrUpgrader()
{
    NewOrUpgrader type = NotSet;
    Guarded("MorvPAAFExperience: Unable to read new user / upgrader information", [&] {
        const CGlobalValueCache* cache = CGlobalValueCache::GetCache();
        if (!cache)
            return;
        Util::TString name;
        name.LoadStringA(GetMorvWinInstance(), kMainWindowStrings, kUserTypeValueName);
        const std::string key(TextView(name).substr(0, kUserTypeNameSize));
        OwnedVariant value;
        if (FAILED(cache->GetValue(key.c_str(), &value)))
            return;
        const int mark = std::atoi(value.vt == VT_BSTR ? ToNarrow(value.bstrVal).c_str() : "");
        type = mark == kNewUserMark ? NewUser : mark < kNewUserMark ? Upgrader : NotSet;
    });
    return type;
}

Util::TString PAAFDataHelper::GenerateBankAccountName()
{
    Util::TString name;
    Guarded("MorvPAAFExperience: Unable to generate the Bank Account name", [&] {
        if (!MayUseAccounts(ListAction::Open))
        {
            LogError("MorvPAAFExperience: Permission error - Unable to generate the Bank Account name");
            return;
        }
        // Every digit of the qualified name counts, those of its parents too.
        std::int64_t greatest = 0;
        CAccnt account;
        EdListViewIter accounts(GetAccntListPtr(), kWholeList, HideType::ShowAll);
        for (accounts.First(account); account.IsValid(); accounts.Next(account))
        {
            Util::TString qualified(account.GetQualifiedNameNoANum());
            if (!Util::FindString(qualified.c_str(), kGeneratedPrefix, 0, Util::CaseSensitive))
                continue;
            Util::RemoveNonNumericCharacters(qualified);
            // The host reads the digits as a 32-bit number; more of them than fit count as the greatest.
            const std::int64_t number = std::strtoll(qualified.c_str(), nullptr, 10);
            greatest = std::max(greatest, std::min<std::int64_t>(number, std::numeric_limits<std::int32_t>::max()));
        }
        name = Formatted("%s%lld", kGeneratedPrefix, static_cast<long long>(greatest + 1));
    });
    return name;
}

std::vector<Util::TString> PAAFDataHelper::ReadBankAccountsInfo()
{
    std::vector<Util::TString> entries;
    Guarded("MorvPAAFExperience: Unable to read Morvane bank accounts", [&] {
        ForEachBankAccount([&](const BankAccountEntry& entry) {
            entries.push_back(Formatted("%s~%s~%s~%s", entry.name, entry.number, entry.routingNumber, entry.online));
        });
    });
    return entries;
}

short PAAFDataHelper::SaveBankInformation(const char* accountNumber, const char* routingNumber, const char* accountName)
{
    return Guarded(static_cast<short>(BankSaveResult::Failed),
                   "MorvPAAFExperience: Unable to add / modify Bank account", [&] {
                       if (!MayUseAccounts({ListAction::Create, ListAction::Modify}))
                           return static_cast<short>(BankSaveResult::NoRights);
                       if (TextView(accountNumber).empty() || TextView(routingNumber).empty())
                           return static_cast<short>(BankSaveResult::MissingNumber);
                       if (!TextView(accountName).empty())
                           return UpdateNamedAccount(accountName, accountNumber, routingNumber);
                       const Util::TString name = GenerateBankAccountName();
                       if (name.IsEmpty())
                           return static_cast<short>(BankSaveResult::Failed);
                       return CreateGeneratedAccount(name, accountNumber, routingNumber);
                   });
}
