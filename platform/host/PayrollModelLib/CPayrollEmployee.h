#pragma once

#include "platform/host/EditListLib/Element.h"
#include "platform/host/UtilitiesLib/TString.h"

// An employee of the name list, with the payroll facts the host keeps beside the name.
class CPayrollEmployee : public CEdListElement<CPayrollEmployee, EdListTypeType::Names>
{
public:
    using CEdListElement::CEdListElement;

    // The host's code of the state the employee works in; 0 for none.
    int GetStateWorked() const;
};
