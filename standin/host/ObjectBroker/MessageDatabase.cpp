#include "platform/host/ObjectBroker/MessageDatabase.h"

#include "standin/control/Calls.h"
#include "standin/control/ComObject.h"
#include "standin/control/Messages.h"

namespace standin {
namespace {

using Rows = std::vector<MessageRow>;

Rows RowsOf(const std::string& context, const std::string& type, const std::string& filter)
{
    Rows rows;
    const Messages& messages = The<Messages>();
    const auto found = messages.byContext.find(context);
    if (found == messages.byContext.end())
        return rows;
    for (const std::size_t position : found->second)
    {
        const MessageRow& row = messages.rows[position];
        if (row.type == type && (filter.empty() || row.filter == filter))
            rows.push_back(row);
    }
    return rows;
}

class Message : public ComObject<IMessageRecord>
{
public:
    explicit Message(MessageRow row) : m_row(std::move(row)) {}

    HRESULT GetName(BSTR* text) override { return Give("IMessageRecord::GetName", m_row.name, text); }
    HRESULT GetTitle(BSTR* text) override { return Give("IMessageRecord::GetTitle", m_row.title, text); }
    HRESULT GetAction(BSTR* text) override { return Give("IMessageRecord::GetAction", m_row.action, text); }
    HRESULT GetData(BSTR* text) override { return Give("IMessageRecord::GetData", m_row.data, text); }
    HRESULT GetValue(BSTR* text) override { return Give("IMessageRecord::GetValue", m_row.value, text); }
    HRESULT GetCondition(BSTR* text) override { return Give("IMessageRecord::GetCondition", m_row.condition, text); }

private:
    // A read carries the record's name, so that a script can fail it for one record alone.
    HRESULT Give(std::string_view call, const std::string& field, BSTR* text) const
    {
        *text = nullptr;
        const HRESULT result = Ask(call, m_row.name).Or(S_OK, E_FAIL);
        return FAILED(result) ? result : HandOut(WideFromAnsi(field), text);
    }

    MessageRow m_row;
};

class MessageSet : public ComObject<IMessageRecordSet>
{
public:
    explicit MessageSet(Rows rows) : m_rows(std::move(rows)) {}

    HRESULT GetCount(LONG* count) override
    {
        if (Fails("IMessageRecordSet::GetCount"))
            return E_FAIL;
        *count = static_cast<LONG>(m_rows.size());
        return S_OK;
    }

    HRESULT GetItem(LONG index, IMessageRecord** record) override
    {
        *record = nullptr;
        const auto position = static_cast<std::size_t>(index);
        const HRESULT result =
            Ask("IMessageRecordSet::GetItem", index).Or(position < m_rows.size() ? S_OK : E_INVALIDARG, E_FAIL);
        if (result == S_OK)
            *record = new Message(m_rows.at(position));
        return result;
    }

private:
    Rows m_rows;
};

class Database : public ComObject<IMessageDatabase>
{
    HRESULT Query(BSTR context, BSTR type, BSTR filter, LONG limit, IMessageRecordSet** records) override
    {
        *records = nullptr;
        const HRESULT result = Ask("IMessageDatabase::Query", context, type, filter, limit).Or(S_OK, E_FAIL);
        if (result != S_OK)
            return result;
        Rows rows = RowsOf(Narrowed(context), Narrowed(type), Narrowed(filter));
        // The first records of the context, up to the limit.
        if (limit > 0 && rows.size() > static_cast<std::size_t>(limit))
            rows.resize(static_cast<std::size_t>(limit));
        *records = new MessageSet(std::move(rows));
        return result;
    }

    HRESULT Lookup(BSTR context, BSTR type, LONG limit, IMessageRecord** record) override
    {
        *record = nullptr;
        const Rows rows = RowsOf(Narrowed(context), Narrowed(type), "");
        const HRESULT result =
            Ask("IMessageDatabase::Lookup", context, type, limit).Or(rows.empty() ? S_FALSE : S_OK, E_FAIL);
        if (result == S_OK)
            *record = new Message(rows.at(0));
        return result;
    }
};

const NamedObject kDatabase(IMessageDatabase::kObjectName, [] { return new Database; });

} // namespace

void AddMessage(MessageRow row)
{
    Messages& messages = The<Messages>();
    messages.byContext[row.context].push_back(messages.rows.size());
    messages.rows.push_back(std::move(row));
}

} // namespace standin
