#include "platform/host/PayrollServicesLib/ESGService.h"

#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Payroll.h"

#include <string>

namespace {

class ServiceRecord : public ESGService
{
public:
    explicit ServiceRecord(std::string userId) : m_userId(std::move(userId)) {}

    const char* GetEsPayServUserID() const override { return m_userId.c_str(); }

private:
    std::string m_userId;
};

} // namespace

ESGService* ClassicServiceRecordFactory()
{
    const auto& userId = standin::The<standin::Payroll>().serviceUserId;
    if (standin::Fails("ClassicServiceRecordFactory") || !standin::The<standin::CompanyState>().open || !userId)
        return nullptr;
    return new ServiceRecord(userId->substr(0, 31));
}
