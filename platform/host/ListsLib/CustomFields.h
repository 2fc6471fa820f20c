#pragma once

// The company's custom fields of names: thirty definitions in a fixed order, each with its label, the kinds of name
// that use it and its data type.

#include "platform/host/UtilitiesLib/TString.h"

#include <cstddef>
#include <vector>

// The kind of value a custom field holds, and for a pick list its choices.
class CustomFieldsDataType
{
public:
    static constexpr int kText = 0;
    static constexpr int kPickList = 1;

    CustomFieldsDataType() = default;
    CustomFieldsDataType(int typeId, std::vector<Util::TString> choices);

    int GetTypeId() const;
    // In the order that the user gave them.
    std::vector<Util::TString> GetPickChoices() const;

private:
    int m_typeId = kText;
    std::vector<Util::TString> m_choices;
};

struct CustNameFieldEditTag
{
    static constexpr std::size_t kFields = 30;
    static constexpr std::size_t kLabelSize = 32;

    struct Field
    {
        char label[kLabelSize] = {}; // empty for a field that is not set up
        unsigned char forCustomers = 0;
        unsigned char forVendors = 0;
        unsigned char forEmployees = 0;
        CustomFieldsDataType dataType;
    };

    Field fields[kFields];
};

// Fills the record with the company's definitions. The record comes from the host's memory manager.
void GetCustomNameFields(CustNameFieldEditTag* fields);
