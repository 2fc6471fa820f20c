// The partners' realm ids, the realm id that the inter-company library keeps for this company, whether this company's
// data must be brought up to date with the inter-company service, and fresh request identifiers.

#include "platform/host/InterCompanyLib/MultiEntityDriver.h"
#include "platform/interop/MultiEntity.h"
#include "platform/windows/Guid.h"
#include "src/company_controls/intercompany/CompanyRealm.h"
#include "src/company_controls/intercompany/ExportFrame.h"
#include "src/company_controls/intercompany/ListJson.h"
#include "tessara/company_controls.h"

#include <algorithm>

using boost::property_tree::ptree;

char* GetRealmIdList(int& status, bool all)
{
    return MultiEntityText("GetRealmIdList", &status, [&]() -> char* {
        std::vector<Util::TString> realmIds;
        status = MultiEntityDriver::GetRelationRealmIdList(realmIds, all);
        if (status != kMESucceeded)
            return nullptr;
        ptree list;
        for (const Util::TString& realmId : realmIds)
            AppendChild(list).data().assign(realmId.c_str(), realmId.Length());
        ptree document;
        PutListIfAny(document, "realmIdList", list);
        return LocalCopy(MultiEntityJson(document));
    });
}

const char* GetMECacheRealmId(int& status)
{
    const char* cached = nullptr;
    if (!Guarded(MultiEntityComplaint("GetMECacheRealmId", MECatch::Any), [&] {
            status = kMESucceeded;
            bool matches = true;
            cached = MultiEntityDriver::GetMECacheRealmId(CompanyRealmId(), matches);
            if (!matches)
                status = 0;
        }))
        status = 0;
    return cached;
}

int SetMECacheRealmId(const char* realmId)
{
    return Guarded(0, MultiEntityComplaint("SetMECacheRealmId", MECatch::Any),
                   [&] { return MultiEntityDriver::SetMECacheRealmId(realmId) ? 1 : 0; });
}

int NeedDataSyncUp()
{
    return Guarded(0, MultiEntityComplaint("NeedDataSyncUp", MECatch::Standard), [] {
        const std::string realmId = CompanyRealmId();
        return realmId.empty() ? 0 : MultiEntityInterop::NeedSyncUp(realmId);
    });
}

char* GenerateGUID()
{
    GUID id;
    if (FAILED(CoCreateGuid(&id)))
    {
        LogError("MULTIENTITY_ERROR:not able to create guid");
        return nullptr;
    }
    wchar_t braced[39] = {};
    StringFromGUID2(id, braced, std::size(braced));
    std::string text = ToNarrow(braced);
    std::erase_if(text, [](char character) { return character == '{' || character == '}'; });
    return LocalCopy(TextView(text).substr(0, 36));
}
