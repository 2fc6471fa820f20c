#include "platform/host/ListsLib/CSalesRep.h"

#include "standin/control/Lists.h"

#include <algorithm>

const char* CSalesRep::GetFullName(char* buffer, NameModType) const
{
    const std::string& name = standin::RecordOf<standin::SalesRepRecord>(*this).fullName;
    if (!buffer)
        return name.c_str();
    const std::size_t length = std::min(name.size(), kNameBufferSize - 1);
    name.copy(buffer, length);
    buffer[length] = '\0';
    return buffer;
}
