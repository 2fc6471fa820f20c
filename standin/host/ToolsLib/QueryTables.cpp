#include "standin/host/ToolsLib/QueryTables.h"

#include "platform/host/ToolsLib/Date.h"
#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/host/UtilitiesLib/Money.h"

#include <array>
#include <map>

namespace standin {

namespace {

std::map<unsigned int, QueryTable>& Tables()
{
    static std::map<unsigned int, QueryTable> tables;
    return tables;
}

std::map<std::string, CannedQuery>& CannedQueries()
{
    static std::map<std::string, CannedQuery> queries;
    return queries;
}

struct SpecialType
{
    int code;
    std::array<int, 1> types;
};

// The engine's deposit lines: the targets of deposits.
constexpr SpecialType kSpecialTypes[] = {
    {-9973, {static_cast<int>(TViewType::Deposit)}},
};

} // namespace

void RegisterQueryTable(unsigned int kind, QueryTable table)
{
    Tables()[kind] = std::move(table);
}

const QueryTable* FindQueryTable(unsigned int kind)
{
    const auto found = Tables().find(kind);
    return found == Tables().end() ? nullptr : &found->second;
}

void RegisterCannedQuery(std::string name, CannedQuery query)
{
    CannedQueries()[std::move(name)] = std::move(query);
}

const CannedQuery* FindCannedQuery(const std::string& name)
{
    const auto found = CannedQueries().find(name);
    return found == CannedQueries().end() ? nullptr : &found->second;
}

std::span<const int> SpecialTransactionTypes(int special)
{
    for (const SpecialType& type : kSpecialTypes)
        if (type.code == special)
            return type.types;
    return {};
}

QueryValue DateValue(DateType32 date)
{
    if (date.IsZero())
        return {};
    char text[kDateTextSize];
    return std::string(FormatDate(text, date, kYearMonthDay, '-'));
}

QueryValue MoneyValue(const BalType& amount)
{
    if (amount.flags & (BalType::kEmpty | BalType::kInvalid))
        return {};
    return amount.value.GetUnits();
}

} // namespace standin
