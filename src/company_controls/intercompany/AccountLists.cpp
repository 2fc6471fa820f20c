// The inter-company windows pick this company's accounts and vendors from these lists, and may have the host set up a
// missing account. Every entry carries a running number from "1", its "value".

#include "platform/host/EditListLib/SetupItem.h"
#include "platform/host/InterCompanyLib/MultiEntityDriver.h"
#include "platform/host/ListsLib/CAccnt.h"
#include "platform/host/TransactionsLib/NameLists.h"
#include "src/company_controls/intercompany/ExportFrame.h"
#include "src/company_controls/intercompany/ListJson.h"
#include "tessara/company_controls.h"

#include <cstring>

using boost::property_tree::ptree;

namespace {

using NamedRecords = std::vector<std::pair<Util::TString, LONG>>;

// The size of the name that the account set-up starts from, its terminator included.
constexpr std::size_t kAccountNameBuffer = 210;

// {"<list>":[...]} as a LocalAlloc copy, or {} without entries.
char* ListText(const char* listKey, ptree& list)
{
    ptree document;
    PutListIfAny(document, listKey, list);
    return LocalCopy(MultiEntityJson(document));
}

char* NamedList(const char* listKey, const NamedRecords& records)
{
    ptree list;
    int value = 0;
    for (const auto& [name, recNum] : records)
    {
        ptree& entry = AppendChild(list);
        AppendText(entry, "label", name);
        AppendText(entry, "value", Decimal(++value));
        AppendText(entry, "recNum", Decimal(recNum));
    }
    return ListText(listKey, list);
}

// An exception of the library is caught here as well, under the export's name.
char* FilteredAccountList(const char* exportName, MEAccountFilter filter, const char* partnerRealm, int& status)
{
    MEAccountMap accounts;
    return MultiEntityText(exportName, &status, [&] {
        status = MultiEntityDriver::GetAccountsList(accounts, filter, partnerRealm);
        return GenerateAccountListInJson(status, accounts);
    });
}

} // namespace

char* GetAllAccountList(int& status)
{
    return FilteredAccountList("GetAllAccountList", kMEAllAccounts, "", status);
}

char* GetUnusedAccountList(int& status)
{
    return FilteredAccountList("GetUnusedAccountList", kMEUnusedAccounts, "", status);
}

char* GetUnusedAccountListForRealm(const char* partnerRealm, int& status)
{
    return FilteredAccountList("GetUnusedAccountListForRealm", kMEUnusedAccountsForRealm, partnerRealm, status);
}

char* GenerateAccountListInJson(int& status, MEAccountMap& accounts)
{
    return MultiEntityText("GenerateAccountListInJson", &status, [&]() -> char* {
        if (status != kMESucceeded)
            return nullptr;
        ptree list;
        int value = 0;
        for (const auto& [recNum, texts] : accounts)
        {
            ptree& entry = AppendChild(list);
            AppendText(entry, "recNum", Decimal(recNum));
            AppendText(entry, "value", Decimal(++value));
            AppendText(entry, "label", texts.first);
            AppendText(entry, "type", texts.second);
        }
        return ListText("accountList", list);
    });
}

char* GetAccountListByType(short accountType, int& status)
{
    return MultiEntityText("GetAccountListByType", &status, [&]() -> char* {
        NamedRecords accounts;
        status = MultiEntityDriver::GetAccountListByType(accountType, accounts);
        return status == kMESucceeded ? NamedList("accountList", accounts) : nullptr;
    });
}

char* GetMEVendorList(int& status)
{
    return MultiEntityText("GetMEVendorList", &status, [&]() -> char* {
        NamedRecords vendors;
        if (!GetListOfCName(kVendorsView, vendors))
            return nullptr;
        return NamedList("nameList", vendors);
    });
}

bool CreateNewAccount(const char* name)
{
    constexpr const char* kHere = "CreateNewAccount";
    bool created = false;
    Guarded(MultiEntityComplaint(kHere, MECatch::Standard), [&] {
        char buffer[kAccountNameBuffer] = {};
        if (!name || !CopyToBuffer(name, buffer, sizeof buffer))
        {
            LogError("MULTIENTITY_ERROR::Error in %s, failed to copy passed account name ", kHere);
            std::memset(buffer, 0, sizeof buffer);
        }
        LogInfo("MULTIENTITY::%s, Creating new account", kHere);
        CAccnt account(FeatureType::Read);
        EdListAddNewMiscData defaults;
        created = EdListSetupItem(account, GetAccntListPtr(), 0, nullptr, buffer, 0, defaults) != 0;
        if (created)
            LogInfo("MULTIENTITY::%s, succcessfully created new account", kHere);
        else
            LogInfo("MULTIENTITY::%s, No new account created", kHere);
    });
    return created;
}
