/*
 * Queries the host's message database and turns its COM answers into standard strings.
 * MessageRecords runs its query once, in its constructor, and its iterators then fetch a record
 * per index from that set. A MessageRecord keeps only the COM pointer.
 */
#include "src/foundation/messages/MessageReader.h"

#include "src/foundation/ComCall.h"

std::optional<KeyValueList> MessageRecord::Attributes() const
{
    // Narrowed and widened again, both in the system code page: what survives is what that code page holds.
    KeyValueList attributes;
    if (!ParseKeyValueXml(attributes, ToSystemBstr(Read(&IMessageRecord::GetData)).Get()))
        return std::nullopt;
    return attributes;
}

std::string MessageRecord::Read(HRESULT (IMessageRecord::*operation)(BSTR*)) const
{
    return ToNarrow(Fetch(m_record, operation).Get());
}

// Members are initialised in the order the class declares them, broker, database, record set,
// because each is obtained through the one before.
MessageRecords::MessageRecords(TextView context, TextView filter, LONG limit, TextView type)
    : m_database(m_broker.Get<IMessageDatabase>()),
      m_records(Fetch(m_database, &IMessageDatabase::Query, ToBstr(context).Get(), ToBstr(type).Get(),
                      ToBstr(filter).Get(), limit))
{
}

LONG MessageRecords::Count() const
{
    // Kept after the first fetch. A fetch that raises stores nothing, so the next call asks the
    // host again.
    if (!m_count)
        m_count = Fetch(m_records, &IMessageRecordSet::GetCount);
    return *m_count;
}

MessageRecord MessageRecords::At(LONG index) const
{
    return MessageRecord(Fetch(m_records, &IMessageRecordSet::GetItem, index));
}

MessageRecord LookUpMessageRecord(TextView name)
{
    const ObjectBroker broker;
    const auto database = broker.Get<IMessageDatabase>();
    return MessageRecord(Fetch(database, &IMessageDatabase::Lookup, ToBstr(name).Get(),
                               ToBstr(kInformationRecords).Get(), IMessageDatabase::kUsualLimit));
}

std::optional<std::string> LookUpMessageValue(TextView name)
{
    const MessageRecord record = LookUpMessageRecord(name);
    // A record whose value is empty gives an empty string, not nullopt.
    return record ? std::optional(record.Value()) : std::nullopt;
}
