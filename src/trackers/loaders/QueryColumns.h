#pragma once

// How a loader reads the fields of a query row: a table of columns in the query's order, each storing one field into
// the loader's record; a null entry steps over its field. A row shorter than the table leaves the rest unread.
//
//     ReadColumns(row, kTransactionColumns, target);          // the fields that every transaction query has
//     ReadFurtherColumns(row, kBatchDeleteColumns, target);   // the loader's own, which follow

#include "platform/host/QueryEngineLib/DQECanned.h"
#include "platform/host/ToolsLib/Date.h"
#include "platform/host/UtilitiesLib/Money.h"
#include "src/trackers/loaders/MoneyBarIncomeTrackerTargetType.h"

#include <span>
#include <string>

template <class Record>
using QueryColumn = void (*)(Record& record, const DQE::DQEField& field);

// Reads from the row's first field on.
template <class Record>
void ReadColumns(DQE::DQERow& row, std::span<const QueryColumn<Record>> columns, Record& record)
{
    bool first = true;
    for (const QueryColumn<Record> read : columns)
    {
        const DQE::DQEField* field = first ? row.GetFirstField() : row.GetNextField();
        first = false;
        if (!field)
            return;
        if (read)
            read(record, *field);
    }
}

// Reads on from the field after the last one read.
template <class Record>
void ReadFurtherColumns(DQE::DQERow& row, std::span<const QueryColumn<Record>> columns, Record& record)
{
    for (const QueryColumn<Record> read : columns)
    {
        DQE::DQEField* field = row.GetNextField();
        if (!field)
            return;
        if (read)
            read(record, *field);
    }
}

// The query's money and date texts.
inline BalType AmountOf(const DQE::DQEField& field)
{
    return DMBalType(field.GetString());
}

inline DateType32 DateOf(const DQE::DQEField& field)
{
    return DMDateType(field.GetString()).GetDateType();
}

// The first 20 characters of the query's document number.
void SetShortDocNum(MoneyBarIncomeTrackerTargetType& target, const DQE::DQEField& field);

using TargetColumn = QueryColumn<MoneyBarIncomeTrackerTargetType>;

// The nineteen fields that every transaction query of the trackers begins with.
inline constexpr TargetColumn kTransactionColumns[] = {
    [](auto& target, const auto& field) { target.SetFirstField(field.GetInt()); },
    [](auto& target, const auto& field) { target.SetSecondField(field.GetBool()); },
    [](auto& target, const auto& field) { target.SetTxnType(field.GetSmallInt()); },
    [](auto& target, const auto& field) { target.SetTxnRecNum(field.GetInt()); },
    [](auto& target, const auto& field) { target.SetAmount(AmountOf(field)); },
    nullptr, // the amount in the home currency
    SetShortDocNum,
    [](auto& target, const auto& field) { target.SetNameRecNum(field.GetInt()); },
    [](auto& target, const auto& field) { target.SetAttributeRecNum(field.GetInt()); },
    [](auto& target, const auto& field) { target.SetDueDate(DateOf(field)); },
    nullptr, // to be printed
    [](auto& target, const auto& field) { target.SetExcluded(field.GetBool()); },
    [](auto& target, const auto& field) { target.SetNoPost(field.GetBool()); },
    [](auto& target, const auto& field) { target.SetPaid(field.GetBool()); },
    nullptr, // the terms
    [](auto& target, const auto& field) { target.SetMemo(field.GetString()); },
    [](auto& target, const auto& field) { target.SetBalance(AmountOf(field)); },
    [](auto& target, const auto& field) { target.SetTxnDate(DateOf(field)); },
    nullptr, // the cleared state
};
