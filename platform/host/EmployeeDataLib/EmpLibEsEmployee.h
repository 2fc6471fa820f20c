#pragma once

// An employee's payroll record, beside the employee's entry in the name list.

#include "platform/host/UtilitiesLib/Status.h"

#include <cstddef>

class EmpLibEsEmployee
{
public:
    static constexpr std::size_t kSocialSecurityNumSize = 32;

    // Reads the record of the employee with that list record number, within the data transaction or, for null,
    // outside one. Fails for a number that is not an employee's.
    Util::Status Load(int recNum, void* transaction);

    // The loaded employee's social security number as the host keeps it, into a buffer of kSocialSecurityNumSize;
    // empty when it has none or nothing is loaded.
    void GetSocialSecurityNum(char* buffer) const;

private:
    int m_recNum = 0;
};
