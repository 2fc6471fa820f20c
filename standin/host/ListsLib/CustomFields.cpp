#include "platform/host/ListsLib/CustomFields.h"

#include "standin/control/Calls.h"
#include "standin/control/CustomFields.h"

#include <algorithm>

CustomFieldsDataType::CustomFieldsDataType(int typeId, std::vector<Util::TString> choices)
    : m_typeId(typeId), m_choices(std::move(choices))
{
}

int CustomFieldsDataType::GetTypeId() const
{
    return m_typeId;
}

std::vector<Util::TString> CustomFieldsDataType::GetPickChoices() const
{
    return m_choices;
}

void GetCustomNameFields(CustNameFieldEditTag* fields)
{
    standin::Note("GetCustomNameFields");
    const auto& definitions = standin::The<standin::CustomFields>().definitions;
    for (std::size_t position = 0; position < CustNameFieldEditTag::kFields; ++position)
    {
        const auto& definition = definitions[position];
        auto& field = fields->fields[position];
        const std::size_t length = std::min(definition.label.size(), CustNameFieldEditTag::kLabelSize - 1);
        std::fill(std::begin(field.label), std::end(field.label), '\0');
        std::copy_n(definition.label.begin(), length, field.label);
        field.forCustomers = definition.customers;
        field.forVendors = definition.vendors;
        field.forEmployees = definition.employees;
        field.dataType = CustomFieldsDataType(
            definition.typeId, std::vector<Util::TString>(definition.choices.begin(), definition.choices.end()));
    }
}
