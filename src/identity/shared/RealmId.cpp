#include "src/identity/shared/RealmId.h"

#include "src/foundation/ReturnedText.h"
#include "tessara/identity.h"

Util::TString ReadRealmId()
{
    const LocalText realmId(GetRealmId());
    return Util::TString(realmId.Get());
}
