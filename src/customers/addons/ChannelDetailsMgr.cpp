// The sales channel of a sales order: the channel's number and the store's name and type.

#include "platform/host/ChannelStoreLib/DMChannelMgr.h"
#include "src/foundation/Guard.h"
#include "src/foundation/GuardedText.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/customers.h"

#include <cstring>

using DMChannelDetails::DBChannelDetails;

namespace {

// A name that does not fit keeps what does; a null one is empty.
void CopyName(char (&field)[DBChannelDetails::kNameSize], const char* name)
{
    // The parameter is a reference to the array, so sizeof gives the whole field; with a plain
    // pointer it would give the size of a pointer.
    TruncateToBuffer(name, field, sizeof field);
}

// The view points into the field and is good only as long as the record that holds it. The length
// stops at the field's end, even when no terminator is found there.
std::string_view NameOf(const char (&field)[DBChannelDetails::kNameSize])
{
    return {field, strnlen(field, sizeof field)};
}

// Each caller asks the host again, so the channel, name and type of one order come from three
// separate reads.
DBChannelDetails ChannelOf(int salesOrder)
{
    return DMChannelMgr::DMChannelMgr::GetChannelDetails(salesOrder);
}

} // namespace

// Returns the host's result as it is: below zero the host did not save. A caught exception gives
// 0, which a test for negative results does not notice.
TESSARA_EXPORT int AddChannelDetails(short channel, const char* storeName, const char* storeType)
{
    return Guarded(
        0, [] { LogError("Sales Error in %s trying to save Task to DB!", "AddChannelDetails"); },
        [&] {
            DBChannelDetails details;
            details.channel = channel;
            CopyName(details.storeName, storeName);
            CopyName(details.storeType, storeType);
            const int result = DMChannelMgr::DMChannelMgr::SaveChannelDetails(details);
            if (result < 0)
                LogError("Sales Channel Error in %s trying to save Task to DB!", "AddChannelDetails");
            else
                LogInfo("Sales saved Task to DB Successful DefinitionId=%s", "AddChannelDetails");
            return result;
        });
}

TESSARA_EXPORT short GetSalesOrderChannel(int salesOrder)
{
    return Guarded(
        short{0}, [] { LogError("Sales Channel Error in %s trying to get Task to DB!", "GetSalesOrderChannel"); },
        [&] { return ChannelOf(salesOrder).channel; });
}

TESSARA_EXPORT char* GetSalesOrderStoreName(int salesOrder)
{
    // The record is a temporary that lasts until the end of the return expression. The std::string
    // copies the name before then; returning the view itself would leave it pointing at a
    // destroyed record.
    return LocalCopyOrEmpty(
        [] { LogError("Sales Channel Store Name Error in %s trying to get Task to DB!", "GetSalesOrderStoreName"); },
        [&] { return std::string(NameOf(ChannelOf(salesOrder).storeName)); });
}

TESSARA_EXPORT char* GetSalesOrderStoreType(int salesOrder)
{
    return LocalCopyOrEmpty(
        [] { LogError("Sales Channel Store Type Error in %s trying to get Task to DB!", "GetSalesOrderStoreType"); },
        [&] { return std::string(NameOf(ChannelOf(salesOrder).storeType)); });
}
