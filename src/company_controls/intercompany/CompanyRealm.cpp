#include "src/company_controls/intercompany/CompanyRealm.h"

#include "src/foundation/ReturnedText.h"
#include "tessara/identity.h"

std::string CompanyRealmId()
{
    const LocalText realmId(GetRealmId());
    return realmId ? realmId.Get() : "";
}
