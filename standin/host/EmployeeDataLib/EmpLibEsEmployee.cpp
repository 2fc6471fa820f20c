#include "platform/host/EmployeeDataLib/EmpLibEsEmployee.h"

#include "standin/control/Calls.h"
#include "standin/control/Lists.h"
#include "standin/control/Payroll.h"

using namespace standin;

Util::Status EmpLibEsEmployee::Load(int recNum, void*)
{
    m_recNum = 0;
    if (Fails("EmpLibEsEmployee::Load", recNum))
        return Util::Status::Failure("the employee record did not load");
    if (recNum <= 0 || !ListStore::Of(EdListTypeType::Names).Find(recNum) ||
        InList<NameRecord>(recNum).type != NameType::Employee || !The<Payroll>().socialSecurityNumbers.contains(recNum))
        return Util::Status::NotFound();
    m_recNum = recNum;
    return Util::Status::Success();
}

void EmpLibEsEmployee::GetSocialSecurityNum(char* buffer) const
{
    const auto& numbers = The<Payroll>().socialSecurityNumbers;
    const auto found = numbers.find(m_recNum);
    const std::string number = found == numbers.end() ? std::string() : found->second;
    const std::size_t length = number.copy(buffer, kSocialSecurityNumSize - 1);
    buffer[length] = '\0';
}
