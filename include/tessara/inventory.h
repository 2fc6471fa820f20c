#pragma once

// Advanced inventory: the warehouse screens' edits of sales and purchase orders. Narrow text is in the system code
// page.
//
// A screen locks an order, changes its lines, saves it and releases it (tessara/company_controls.h). Results of 0 are
// success and 1 failure unless a comment says otherwise; none of these catches what the host throws.

#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/windows/Types.h"
#include "tessara/export.h"

// Opens the transaction, if it is not open already, and keeps it open and write-locked.
TESSARA_EXPORT int AcquireTransactionLock(ULONG recNum, TViewType type);
// Asks the company; the transaction is not kept.
TESSARA_EXPORT bool IsTransactionValid(ULONG recNum, TViewType type);
// Saves a transaction that is kept locked, and keeps the lock.
TESSARA_EXPORT int SaveTransaction(ULONG recNum, TViewType type);

// Each takes the line by its id; a site or bin that does not exist, or that the line refuses, is left out silently.
TESSARA_EXPORT int UpdateBin(ULONG recNum, ULONG lineId, TViewType type, ULONG binRecNum);
// The order must be locked. When its own site differs it is moved there and saved first: -1 when its lock cannot be
// taken back after that.
TESSARA_EXPORT int UpdatePurchaseOrderTransaction(ULONG recNum, ULONG lineId, ULONG siteRecNum, ULONG binRecNum);
// The order must be locked.
TESSARA_EXPORT int UpdateSalesOrderTransaction(ULONG recNum, ULONG lineId, ULONG siteRecNum, ULONG binRecNum);
// Adds the numbers after those of the line. 2 when the line refuses them; after 1 or 2 the order is released, with
// whatever edits it had. A null text does nothing and gives 0.
TESSARA_EXPORT int UpdateSalesOrderSerialNumbers(ULONG recNum, ULONG lineId, const char* numbers);
// Adds the text to the order's notes, on a line of its own. A null text does nothing and gives 0.
TESSARA_EXPORT int UpdateSalesOrderTransactionNotes(ULONG recNum, const char* note);
// 1 when a line of the locked transaction fails the check of its serial or lot numbers, else 0. `findings`, when
// given, receives a BSTR that the caller frees: "!<line id>~<message>-<message>" for each such line.
TESSARA_EXPORT int ValidateTransaction(ULONG recNum, TViewType type, BSTR* findings);

// Fulfilment. Texts are LocalAlloc blocks that the caller frees with LocalFree.

// The sites as JSON, {"InventorySiteList":[{"SiteID","SiteName","IsActive"...}]}; 1 adds the bins with their parents.
TESSARA_EXPORT char* GetInventorySiteList(int includeSubSites);

// The fulfilment window's sales orders, {"SalesOrderList":[...]}, from the worksheet rebuilt anew; `scope` is the
// window's (-1 for every order), the second number is not used. The empty text when the worksheet has no list.
TESSARA_EXPORT char* RefreshSalesOrdersList(int scope, int unused);
// Drops the worksheet and its data source; the next listing makes them again.
TESSARA_EXPORT void CleanupSOFWDataModel();
