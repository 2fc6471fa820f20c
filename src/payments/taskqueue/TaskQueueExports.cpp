// What the managed task queue, its task handlers and the payments windows ask of the host: task additions against the
// stored task queue, the identifiers and versions a task carries, the payments login icon, a few settings and
// constants. Nothing is kept between calls.

#include "platform/host/AppServicesLib/ListRights.h"
#include "platform/host/AppServicesLib/SystemVersion.h"
#include "platform/host/CommandsUiLib/PersistentHeader.h"
#include "platform/host/ConfigEngineLib/ACEAccess.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/host/MerchantLib/CreditCardPayment.h"
#include "platform/host/ObjectBroker/CompanyUID.h"
#include "platform/host/SettingsLib/LoggedInUsers.h"
#include "platform/host/SettingsLib/Permissions.h"
#include "platform/host/TaskQueueStoreLib/DBTaskQueueManagement.h"
#include "platform/host/UtilitiesLib/DeleteFile.h"
#include "platform/interop/PersistentTaskQueue.h"
#include "platform/windows/ExtensionModule.h"
#include "src/foundation/ComCall.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ObjectBroker.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Settings.h"
#include "tessara/payments.h"

#include <cstring>

using DBTaskQueue::DBTaskQueueManagement;

namespace {

bool Succeeded(const Util::Status& status)
{
    return status.Code() == Util::Status::Success().Code();
}

// The program feature that the host numbers 1; customers and receivables are the second of the rights asked.
constexpr auto kFirstPaymentsFeature = static_cast<ProgramFeature>(1);

} // namespace

void AddDownloadTask()
{
    PersistentTaskQueue::AddDownloadTask();
    PersistentTaskQueue::NotifyQMTToWakeUp();
}

bool AddGlobalTask(DBTaskQueue::TASK_TYPE type, const char* name, const char* data,
                   DBTaskQueue::LINKED_ENTITY_TYPE linkedType, const char* linkedId, std::uint16_t retries,
                   const char* schedule)
{
    return Succeeded(DBTaskQueueManagement::AddGlobalTask(type, name, data, linkedType, linkedId, retries, schedule));
}

bool AddMachineSpecificTask(DBTaskQueue::TASK_TYPE type, const char* name, const char* data,
                            DBTaskQueue::LINKED_ENTITY_TYPE linkedType, const char* linkedId, std::uint16_t retries,
                            const char* schedule)
{
    return Succeeded(
        DBTaskQueueManagement::AddMachineSpecificTask(type, name, data, linkedType, linkedId, retries, schedule));
}

bool AddUserSpecificTask(DBTaskQueue::TASK_TYPE type, const char* name, const char* data,
                         DBTaskQueue::LINKED_ENTITY_TYPE linkedType, const char* linkedId, std::uint16_t retries,
                         const char* schedule)
{
    return Succeeded(
        DBTaskQueueManagement::AddUserSpecificTask(type, name, data, linkedType, linkedId, retries, schedule));
}

bool ValidateAddTaskParameter(const char* ownerId, DBTaskQueue::TASK_TYPE type, const char* name,
                              DBTaskQueue::TASK_OWNER_TYPE ownerType, DBTaskQueue::LINKED_ENTITY_TYPE linkedType,
                              const char* linkedId, const char* data, const char* createdBy, std::uint16_t retries,
                              const char* schedule)
{
    return DBTaskQueueManagement::ValidateAddTaskParameter(ownerId, type, name, ownerType, linkedType, linkedId,
                                                           Util::TString(data ? data : ""), createdBy, retries,
                                                           schedule) == DBTaskQueue::TASKQUEUE_SUCCESS;
}

bool CanUserCreatePaymentsAndInvoices()
{
    const CName anyName(0, FeatureType::Read);
    return FeaturePermissionAvailable(kFirstPaymentsFeature, UserAction::Create, false) &&
           FeaturePermissionAvailable(ProgramFeature::CustomersAndReceivables, UserAction::Create, false) &&
           ListPermissionAvailable(EdListTypeType::Names, kCustomersView, ListAction::Create, anyName, false, 0);
}

int DeletePDFFile(const char* path)
{
    return Util::_MorvDeleteFile(path, __FILE__, __LINE__);
}

char* GetClientVersion()
{
    return LocalCopy(DBTaskQueueManagement::GetClientVersion());
}

char* GetMachineID()
{
    return LocalCopy(DBTaskQueueManagement::GetMachineID());
}

char* GetGuid()
{
    char* block = static_cast<char*>(LocalAlloc(LPTR, DBTaskQueue::kGuidBufferSize));
    if (block)
        DBTaskQueueManagement::GetGuid(block);
    return block;
}

// Null when the broker, the object or its identifier is missing. A getter that fails raises its COM error, and so
// does running out of memory on the way.
char* GetCompanyUID()
{
    ComPtr<ICompanyUID> company;
    HRESULT missing = S_OK;
    Guarded([&](const Failure& failure) { missing = failure.IsCom() ? failure.result : E_FAIL; },
            [&] { company = ObjectBroker().Get<ICompanyUID>(); });
    if (missing == E_OUTOFMEMORY)
        throw _com_error(E_OUTOFMEMORY);
    if (!company)
        return nullptr;
    const Bstr identifier = Fetch(company, &ICompanyUID::GetCompanyUID);
    return identifier ? LocalCopy(ToNarrow(identifier.Get())) : nullptr;
}

int GetNumOfConnectedUsers()
{
    return GetNumberOfLoggedOnUsers();
}

int GetMorvReleaseVersion()
{
    CMorvSysVersion version;
    GetCurrentSystemVersion(version);
    return version.release;
}

char* GetRebillCustomFieldName()
{
    return LocalCopy("REBILLCUSTOMERTYPE");
}

char* GetRebillCustomFieldOwnerGuid()
{
    return LocalCopy("EB1BEE0E-D6E9-4580-855C-598DF2E96F0C");
}

int GetRequestTimeOut()
{
    return IniNumber("TASK_QUEUE", "REQUEST_TIMEOUT", 0);
}

char* GetSBSSettingsParameterFor(const char* parameter)
{
    return LocalCopy(ACE::ACEAccess::GetFeatureParamAsString("SBSSettings", parameter, nullptr));
}

void HideLoginIconOnSuccessfulSignin()
{
    CMorvPersistentHeader* header = CMorvPersistentHeader::GetInstance();
    if (!header || !header->IsLoginIconVisibleOnPersistentBar())
        return;
    header->HideLoginIcon();
    PersistentTaskQueue::SetPayLoginAvailable();
    PersistentTaskQueue::NotifyQMTToWakeUp();
}

bool IsLoginIconVisible()
{
    CMorvPersistentHeader* header = CMorvPersistentHeader::GetInstance();
    return header && header->IsLoginIconVisibleOnPersistentBar();
}

bool IsMASEnable()
{
    return CreditCardPayment::UserHasMAS();
}

void SetPayAuthTokenAvailableForTQ(bool available)
{
    TaskQueueViewModel().SetPayAuthTokenAvailable(available);
}

// The header finds the icon among the resources of the module whose framework state is in force: this library's.
void ShowLoginIcon()
{
    const AFX_MAINTAIN_STATE2 ownState(AfxGetStaticModuleState());
    if (CMorvPersistentHeader* header = CMorvPersistentHeader::GetInstance())
        header->ShowLoginIcon();
}
