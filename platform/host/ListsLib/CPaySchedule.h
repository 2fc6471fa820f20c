#pragma once

#include "platform/host/EditListLib/Element.h"

// A payroll schedule: when a group of employees is paid.
class CPaySchedule : public CEdListElement<CPaySchedule, EdListTypeType::PaySchedules>
{
public:
    using CEdListElement::CEdListElement;
};
