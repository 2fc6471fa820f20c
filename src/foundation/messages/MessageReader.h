#pragma once

// The one way into the host's message database. Every failure is a _com_error, for the reader's own guard to report:
//
//     for (const MessageRecord& record : MessageRecords("SomeContext"))
//         Show(record.Title());

#include "platform/host/ObjectBroker/MessageDatabase.h"
#include "src/foundation/ObjectBroker.h"
#include "src/foundation/messages/KeyValueList.h"

// The type of the records that most readers ask for.
inline constexpr const char* kInformationRecords = "Information";

// Each text is read from the host when it is asked for.
class MessageRecord
{
public:
    explicit MessageRecord(ComPtr<IMessageRecord> record) : m_record(std::move(record)) {}

    // False when the host gave no record. Reading from it then raises E_POINTER.
    explicit operator bool() const { return static_cast<bool>(m_record); }

    std::string Name() const { return Read(&IMessageRecord::GetName); }
    std::string Title() const { return Read(&IMessageRecord::GetTitle); }
    std::string Action() const { return Read(&IMessageRecord::GetAction); }
    std::string Value() const { return Read(&IMessageRecord::GetValue); }
    std::string Condition() const { return Read(&IMessageRecord::GetCondition); }
    // The attributes in the record's data, or nothing when that does not parse.
    std::optional<KeyValueList> Attributes() const;

private:
    std::string Read(HRESULT (IMessageRecord::*operation)(BSTR*)) const;

    ComPtr<IMessageRecord> m_record;
};

// The records of one context, fetched one by one as a loop reaches them: information records unless a type is named.
class MessageRecords
{
public:
    struct Iterator
    {
        MessageRecord operator*() const { return records->At(index); }
        void operator++() { ++index; }
        bool operator!=(const Iterator& end) const { return index < end.index; }

        const MessageRecords* records;
        LONG index;
    };

    explicit MessageRecords(TextView context, TextView filter = {}, LONG limit = IMessageDatabase::kUsualLimit,
                            TextView type = kInformationRecords);

    // False when the query gave no record set. Counting or walking it then raises E_POINTER.
    explicit operator bool() const { return static_cast<bool>(m_records); }

    LONG Count() const;
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, Count()}; }

private:
    MessageRecord At(LONG index) const;

    ObjectBroker m_broker;
    ComPtr<IMessageDatabase> m_database;
    ComPtr<IMessageRecordSet> m_records;
    mutable std::optional<LONG> m_count;
};

// The single information record of that name; a record that is false when there is none.
MessageRecord LookUpMessageRecord(TextView name);

// The value of the single information record of that name, or nothing when there is none.
std::optional<std::string> LookUpMessageValue(TextView name);
