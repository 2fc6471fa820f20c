#include "standin/control/Identity.h"
#include "standin/control/Library.h"
#include "standin/control/Locks.h"
#include "tests/support/HostTest.h"

namespace {

using CompanyControlsExports = HostTest;

TEST_F(CompanyControlsExports, TheLockAndInterCompanyListExportsAreInTheLibraryUnderTheirNames)
{
    const LoadedLibrary library(TESSARA_LIBRARY);
    for (const char* name : {"LockTransaction",
                             "GetTransactionFromCache",
                             "MarkTransactionAsFinal",
                             "ReleaseTransactionLock",
                             "UnLockTransaction",
                             "IsBillPaymentEnabled",
                             "TrackBillPaymentStyleData",
                             "AcquireLockOnRequest",
                             "ReleaseLockOnRequest",
                             "CreateNewAccount",
                             "GenerateAccountListInJson",
                             "GetAccountListByType",
                             "GetAllAccountList",
                             "GetMEVendorList",
                             "GetUnusedAccountList",
                             "GetUnusedAccountListForRealm",
                             "GenerateGUID",
                             "GetMECacheRealmId",
                             "GetRealmIdList",
                             "NeedDataSyncUp",
                             "SetMECacheRealmId",
                             "GetLoggedInProperties",
                             "HasMEPermission",
                             "IsFeatureEnabled",
                             "IsPlugInUserPermission",
                             "IsSybaseAccountant",
                             "SybaseRelationsPersonaForUser",
                             "SybaseTransactionsPersonaForUser"})
        EXPECT_NO_THROW(library.Export<void()>(name)) << name;

    const auto acquire = library.Export<int(const char*)>("AcquireLockOnRequest");
    const auto release = library.Export<void(const char*)>("ReleaseLockOnRequest");
    EXPECT_EQ(acquire("req-7"), 1);
    EXPECT_EQ(LockCount(NamedLock("req-7")), 1);
    release("req-7");
    EXPECT_THAT(HeldLocks(), IsEmpty());

    OpenCompanyWithRealms("realm-9", "", "");
    int status = 0;
    const auto realmIds = library.Export<char*(int&, bool)>("GetRealmIdList");
    EXPECT_EQ(TakeLocal(realmIds(status, true)), "{}\n");
    EXPECT_EQ(status, 1);
}

} // namespace
