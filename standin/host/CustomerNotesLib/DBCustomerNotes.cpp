#include "platform/host/CustomerNotesLib/DBCustomerNotes.h"

#include "platform/host/DatabaseLib/TransactionManager.h"
#include "standin/control/Calls.h"
#include "standin/control/CustomerNotes.h"
#include "standin/control/ListStore.h"

namespace DBCustomerNotes {

Util::Status DBCustomerNotesMgmt::Add(int recNum, const char* text, int index, int kind, int first)
{
    if (standin::Fails("DBCustomerNotesMgmt::Add", recNum, text, index, kind, first) ||
        !TransactionManager::IsTransactionOpen() || !standin::ListStore::Of(EdListTypeType::Names).Find(recNum))
        return Util::Status::Failure();
    standin::The<standin::CustomerNotes>().notes.push_back({.name = recNum, .number = index, .text = text ? text : ""});
    return Util::Status::Success();
}

} // namespace DBCustomerNotes
