#include "src/identity/shared/RealmId.h"

#include "src/foundation/ReturnedText.h"
#include "src/foundation/Text.h"
#include "tessara/identity.h"

Util::TString ReadRealmId()
{
    const LocalText realmId(GetRealmId());
    return Util::TString(realmId.Get());
}

Util::TString ReadCoreRealmId()
{
    Bstr realmId;
    GetKivraRealmId(realmId.Put());
    Util::TString text;
    AssignTStringFromBstr(text, realmId.Get());
    return text;
}
