#include "standin/control/Identity.h"

#include "standin/control/Company.h"

namespace standin {

void SignIn(const std::string& iamUserId, const std::string& authId)
{
    auto& identity = The<Identity>();
    identity.iamUserId = iamUserId;
    identity.authId = authId;
    identity.oauthHeader = "Bearer " + iamUserId;
    identity.paymentsHeader = "Bearer payments " + iamUserId;
}

void SignOut()
{
    auto& identity = The<Identity>();
    identity.iamUserId.clear();
    identity.authId.clear();
    identity.oauthHeader.clear();
    identity.paymentsHeader.clear();
}

void OpenCompanyWithRealms(const std::string& fileRealm, const std::string& coreRealm, const std::string& paymentsRealm)
{
    auto& company = The<CompanyState>();
    company.realmId = fileRealm;
    company.storedValues[DBMgr::StoredValueId::CoreRealmId] = coreRealm;
    company.paymentsAuthId = paymentsRealm;
    OpenCompany();
}

} // namespace standin
