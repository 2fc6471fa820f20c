#pragma once

// What the trackers' change listeners share: the transaction a notice is about, the name notices that concern them,
// and the fields that each listener sets alike on the rows it sends.

#include "platform/host/EditListLib/Notices.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/host/TxnModelLib/TransChanged.h"
#include "src/foundation/Text.h"
#include "src/foundation/Transactions.h"

// The notice's transaction. Only a change made through another transaction comes without one; then the transaction
// is read afresh into `opened`, and one that cannot be read gives null, as does any other notice without one.
TransTag* NoticedTransaction(const CNotifyDataTransChanged& notice, OpenedTransaction<>& opened);

// A change to, or the deletion of, an element of the names list.
bool IsNameListChange(const CNotifyDataEdListElementForUI& notice);

// Sets one text of a view model's row; the row copies it.
template <class Row>
void SetText(Row& row, void (Row::*setter)(BSTR), TextView text)
{
    (row.*setter)(ToBstr(text).Get());
}

// The name, phone and e-mail of a row's name; an invalid name gives an empty name.
template <class Row>
void SetContact(Row& row, const CName& name)
{
    SetText(row, &Row::SetName, name.IsValid() ? name.GetQualifiedName() : "");
    SetText(row, &Row::SetPhoneNumber, name.GetTel1());
    SetText(row, &Row::SetEmailId, name.GetEmail());
}
