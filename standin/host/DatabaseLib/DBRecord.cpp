#include "platform/host/DatabaseLib/DBRecord.h"

#include "standin/control/Calls.h"
#include "standin/control/Company.h"

#include <algorithm>
#include <cstring>

using namespace standin;

Util::Status DBRecord::Read(StringRecordBuffer& buffer) const
{
    const auto& records = The<CompanyState>().textRecords;
    const auto found = records.find({m_table, m_id, m_kind});
    if (Fails("DBRecord::Read", m_table, m_id, m_kind) || !The<CompanyState>().open || found == records.end())
        return Util::Status::Failure();
    const std::string& text = found->second;
    std::memcpy(buffer.Data(), text.data(), std::min(text.size(), buffer.Length()));
    if (text.size() < buffer.Length())
        buffer.Data()[text.size()] = '\0';
    return Util::Status::Success();
}
