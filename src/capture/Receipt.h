#pragma once

// The receipt as the capture window sends it, in the requests that make a transaction of it and that match it.

#include "src/capture/Frame.h"

// A fresh record: no name, the empty amount, the null date, every id -1.
_ReceiptInfo FreshReceipt();

// Reads, in this order, "Vendors" "Name", "Date", "Amount", the paying account ("BanksAccounts" "Id", or when that is
// -1 "CreditCardAccounts" "Id"), and the "Id" of "ChartOfAccounts", "Jobs" and "Classes". Throws at the first that is
// missing or does not convert, leaving what was read before it.
void ReadReceiptHead(const ptree& request, _ReceiptInfo& receipt);

// The checks that every step makes of a receipt before the library sees it: a vendor, a valid date, a valid amount.
bool IsPlausibleReceipt(const _ReceiptInfo& receipt);
