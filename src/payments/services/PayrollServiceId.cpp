#include "platform/host/PayrollServicesLib/ESGService.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/payments.h"

#include <memory>
#include <string>

char* GetPSID()
{
    const std::unique_ptr<ESGService> record(ClassicServiceRecordFactory());
    const std::string id = record ? std::string(record->GetEsPayServUserID()).substr(0, 31) : std::string();
    return LocalCopy(id);
}
