#pragma once

#include "platform/host/UtilitiesLib/Money.h"

// A unit of measure of the company's units list; 0 is an item's base unit. A handle, cheap to copy.
class CUnit
{
public:
    CUnit() = default;
    explicit CUnit(int recNum) : m_recNum(recNum) {}

    int GetRecNum() const { return m_recNum; }
    // Whether it names a unit of the list; the base unit does not.
    bool IsValid() const;
    // Empty for the base unit and for a unit that does not exist.
    const char* GetName() const;
    // Empty as the name is.
    const char* GetAbbv() const;

private:
    int m_recNum = 0;
};

// A quantity in the item's base unit, expressed in the unit (divided by the base units it holds). The base unit, and
// a unit that does not exist, leave it as it is.
BalType ConvertQtyFromBaseUnitToRelatedUnit(const BalType& quantity, const CUnit& unit);
// The other way: a quantity in the unit, expressed in the item's base unit.
BalType ConvertQtyFromRelatedUnitToBaseUnit(const BalType& quantity, const CUnit& unit);
