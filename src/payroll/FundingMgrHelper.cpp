#include "src/payroll/FundingMgrHelper.h"

#include "platform/host/DatabaseLib/DBManager.h"
#include "platform/host/UtilitiesLib/DCE.h"
#include "platform/host/UtilitiesLib/StringFunctions.h"
#include "platform/interop/Facts.h"
#include "platform/windows/Bstr.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/foundation/Text.h"
#include "src/payroll/avgcost/PPPAverageMonthlyCostDetails.h"
#include "tessara/payroll.h"

#include <algorithm>
#include <array>

namespace {

// A fact name is a path of the tree's own kind, its parts joined by dots, and lands where the tree would put it: a path
// the tree finds already is used as found, so that a trailing dot adds no part, and a new one keeps its empty parts as
// members of the empty name. The tree is not asked to make a new path itself, as it asserts on one that ends in an
// empty part.
void PutFact(boost::property_tree::ptree& facts, const std::string& name, const std::string& value)
{
    if (const auto found = facts.get_child_optional(name))
    {
        found->put_value(value);
        return;
    }
    boost::property_tree::ptree* node = &facts;
    for (std::size_t from = 0, dot = 0; dot != std::string::npos; from = dot + 1)
    {
        dot = name.find('.', from);
        const std::string part = name.substr(from, dot - from);
        const auto child = node->find(part);
        node = child == node->not_found() ? &AppendChild(*node, part) : &child->second;
    }
    node->put_value(value);
}

} // namespace

bool CFundingHelper::CMorvDTData::getCoreRealm(Util::TString& realmId)
{
    realmId.Clear();
    const DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr();
    if (!file)
        return false;
    std::array<char, 257> buffer{};
    if (file->GetStoredValue(DBMgr::StoredValueId::CoreRealmId, buffer.data(), buffer.size()).Succeeded())
        realmId = buffer.data();
    else
        LogInfo("getCoreRealm: Could not get Corel Realm from DB");
    return !realmId.IsEmpty();
}

bool CFundingHelper::CMorvDTData::getPaymentsRealm(Util::TString& realmId)
{
    realmId.Clear();
    Guarded([] { ::LogError("getPaymentsRealm: Encountered Exception"); },
            [&] {
                const DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr();
                if (file && !file->GetPaymentsAuthId(realmId).Succeeded())
                    ::LogError("getPaymentsRealm: Could not get AuthId from DB");
            });
    return !realmId.IsEmpty();
}

bool CFundingHelper::CMorvDTData::getFactsForFundingJSON(Util::TString& facts)
{
    LogInfo("Entering getFactsForFundingJSON");
    facts.Clear();
    const auto failed = [](const Failure& failure) {
        if (failure.IsStandard())
            ::LogError("getFactsForFundingJSON: Failed to read facts. Error = %s", failure.what);
        else
            ::LogError("getFactsForFundingJSON: Exception occured while reading facts");
    };
    Guarded(failed, [&] {
        boost::property_tree::ptree companyFacts;
        for (const char* key :
             {"MiscFactsForFunding", "MorvFFactsForFunding", "RevenueFactsForFunding", "SalesFactsForFunding"})
        {
            std::string names;
            FileSystem::DCE::GetValue2("MorvCapital", key, names);
            std::size_t from = 0;
            while (from <= names.size())
            {
                const std::size_t comma = std::min(names.find(',', from), names.size());
                if (comma > from)
                {
                    // A name of more parts than ReadJson nests would make a document that the window cannot read.
                    const std::string name = names.substr(from, comma - from);
                    constexpr std::ptrdiff_t kMostDots = kJsonDeepest - 2;
                    if (std::ranges::count(name, '.') > kMostDots)
                        ::LogWarning("getFactsForFundingJSON: the fact name %s is left out", name);
                    else
                        PutFact(companyFacts, name, IPDFact::GetFactValue(name));
                }
                from = comma + 1;
            }
        }
        if (companyFacts.empty())
            return;
        boost::property_tree::ptree document;
        document.put("result.message", "Success");
        document.put("result.status", "1");
        document.put_child("companyFacts", companyFacts);
        facts = WriteJson(document, false).c_str();
    });
    LogInfo("Returning from getFactsForFundingJSON");
    return !facts.IsEmpty();
}

Util::TString CFundingHelper::CMorvDTPayrollData::getPPPLoanEligiblityDetailsJSON(const wchar_t* request,
                                                                                  bool* queryFailed)
{
    if (queryFailed)
        *queryFailed = false;
    if (SysStringLen(const_cast<wchar_t*>(request)) == 0)
    {
        ::LogError("getPPPLoanEligiblityDetailsJSON:: Invalid parameter passed in the input");
        return {};
    }
    PaycheckProtectionProgram::PaycheckProtectionProgram settings;
    settings.PreProcess();
    PPPAverageMonthlyCostDetails::PPPAverageMonthlyCostDetails report(settings);
    report.Calculate(ToNarrow(request));
    if (queryFailed)
        *queryFailed = report.QueryFailed();
    return Util::TString(report.Result().c_str());
}

bool GetFactsForFundingSupport(wchar_t*& facts)
{
    LogInfo("Entering GetFactsForFundingSupport");
    facts = nullptr;
    Util::TString text;
    if (CFundingHelper::CMorvDTData::getFactsForFundingJSON(text))
    {
        LogInfo("Got Facts for Funding");
        facts = Util::AllocBSTRFromString(text.c_str());
    }
    else
        ::LogError("Failed to getFactsForFunding");
    return SysStringLen(facts) > 0;
}

// A report made after a failed query is handed out but not called a success.
bool GetLoanEligibilityDetails(wchar_t* request, wchar_t*& report)
{
    LogInfo("Entering GetLoanEligibilityDetails");
    bool queryFailed = false;
    report = nullptr;
    Guarded(Complaint("GetLoanEligibilityDetails: Unable to answer the request: %s"), [&] {
        const Util::TString text =
            CFundingHelper::CMorvDTPayrollData::getPPPLoanEligiblityDetailsJSON(request, &queryFailed);
        report = Util::AllocBSTRFromString(text.c_str());
    });
    LogInfo("Exited GetLoanEligibilityDetails");
    return SysStringLen(report) > 0 && !queryFailed;
}
