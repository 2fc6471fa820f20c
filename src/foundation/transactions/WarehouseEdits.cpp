// The warehouse screens change orders line by line while the cache holds them locked.

#include "platform/host/FormsLib/TransactionForm.h"
#include "platform/host/ListsLib/StringToMorvTypeConverter.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/TransactionsLib/TransactionKinds.h"
#include "src/foundation/Log.h"
#include "src/foundation/transactions/WarehouseTransactionUtil.h"

namespace {

// Every setter is handed a change record with nothing in it.
const CBFunctor0 kNoChange{};

CSite SiteOf(ULONG recNum)
{
    return CSite(static_cast<int>(recNum), FeatureType::Read);
}

CTarget* FindLine(CTransaction& transaction, int count, ULONG lineId)
{
    for (int index = 0; index < count; ++index)
    {
        CTarget* line = transaction.GetLine(index);
        if (line && line->GetLineId() == lineId)
            return line;
    }
    return nullptr;
}

CTarget* FindLine(CTransaction& transaction, ULONG lineId)
{
    return FindLine(transaction, transaction.GetLineCount(), lineId);
}

void SetBinIfAccepted(CTarget& line, const CSite& bin)
{
    if (SUCCEEDED(line.CanSetBin(bin)))
        line.SetBin(bin, kNoChange);
}

// Without a company there are no preferences, and so no serial numbers to check.
bool SerialNumbersOnSales()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences && preferences->GetSerialNumberSales();
}

} // namespace

CTransaction* CWarehouseTransactionUtil::CachedAndLocked(ULONG recNum, TViewType type)
{
    CTransaction* transaction = GetTransactionFromCache(recNum, type);
    if (!transaction || transaction->IsWriteLocked())
        return transaction;
    LockReturnInfoType answer;
    return SUCCEEDED(transaction->AcquireWriteLock(&answer)) ? transaction : nullptr;
}

int CWarehouseTransactionUtil::UpdateOrderTransaction(ULONG recNum, ULONG lineId, TViewType type, ULONG siteRecNum,
                                                      ULONG binRecNum)
{
    const CSite site = SiteOf(siteRecNum);
    const CSite bin = SiteOf(binRecNum);
    CTransaction* transaction = GetTransactionFromCache(recNum, type);
    if (!transaction || !transaction->IsWriteLocked())
        return kFailed;
    const int count = transaction->GetLineCount();

    // The order's own site must be saved before its lines can be sent there, and saving may cost the lock.
    if (type == TViewType::PurchaseOrder && transaction->GetSite().GetRecNum() != site.GetRecNum())
    {
        UpdateLineSites(recNum, type, site.GetName(), true);
        LockReturnInfoType answer;
        if (!transaction->IsWriteLocked() && FAILED(transaction->AcquireWriteLock(&answer)))
            return -1;
    }

    CTarget* line = FindLine(*transaction, count, lineId);
    if (!line)
        return kFailed;
    if (site.IsValid() && SUCCEEDED(line->CanSetSite(site)))
        line->SetSite(site, kNoChange);
    SetBinIfAccepted(*line, bin);
    return kDone;
}

int CWarehouseTransactionUtil::UpdateBin(ULONG recNum, ULONG lineId, TViewType type, ULONG binRecNum)
{
    const CSite bin = SiteOf(binRecNum);
    if (AcquireTransactionLock(recNum, type) != kDone)
        return kFailed;
    CTransaction* transaction = GetTransactionFromCache(recNum, type);
    if (!transaction || !transaction->IsWriteLocked())
        return kFailed;
    CTarget* line = FindLine(*transaction, lineId);
    if (!line)
        return kFailed;
    if (bin.IsValid())
        SetBinIfAccepted(*line, bin);
    return kDone;
}

int CWarehouseTransactionUtil::UpdateLineSites(ULONG recNum, TViewType type, Util::TString siteName, bool save)
{
    CSite site(FeatureType::Read);
    StringToMorvTypeConverter::StringToCSite(siteName.c_str(), site);
    if (!site.IsValid() || AcquireTransactionLock(recNum, type) != kDone)
        return kFailed;
    CTransaction* transaction = CachedAndLocked(recNum, type);
    if (!transaction)
        return kFailed;

    HRESULT result = S_OK;
    if (type == TViewType::PurchaseOrder)
    {
        // An order goes either to a name or to a site.
        auto& order = static_cast<CPurchaseOrder&>(*transaction);
        if (order.GetShipToName().GetRecNum() > 0)
            order.SetShipToName(CName(0, FeatureType::Read));
        result = order.SetSite(site);
    }
    else
    {
        result = transaction->SetSite(site);
    }
    if (FAILED(result))
        return result;

    if (!save)
        return kDone;
    if (!Verify(transaction->IsWriteLocked(), "pTransaction->IsWriteLocked()"))
        return kFailed;
    return SUCCEEDED(transaction->Save(false)) ? kDone : kFailed;
}

int CWarehouseTransactionUtil::UpdateSalesOrderSerialNumbers(ULONG recNum, ULONG lineId, TViewType type,
                                                             Util::TString numbers)
{
    if (AcquireTransactionLock(recNum, type) != kDone)
        return kFailed;
    const int result = AddSerialNumbers(recNum, lineId, type, numbers);
    if (result != kDone)
        ReleaseTransactionLock(recNum, type);
    return result;
}

int CWarehouseTransactionUtil::AddSerialNumbers(ULONG recNum, ULONG lineId, TViewType type,
                                                const Util::TString& numbers)
{
    constexpr int kRefused = 2;
    CTransaction* transaction = CachedAndLocked(recNum, type);
    CTarget* line = transaction ? FindLine(*transaction, lineId) : nullptr;
    if (!line)
        return kFailed;

    Util::TString combined = numbers;
    if (const Util::TString current = line->GetSerialOrLotNumbers(); !current.IsEmpty())
        combined.Format("%s,%s", current, numbers);
    if (FAILED(line->CanSetSerialOrLotNumbers(combined)))
        return kRefused;
    return SUCCEEDED(line->SetSerialOrLotNumbers(combined, kNoChange)) ? kDone : kFailed;
}

int CWarehouseTransactionUtil::UpdateSalesOrderTransactionNotes(ULONG recNum, TViewType type, Util::TString note)
{
    if (AcquireTransactionLock(recNum, type) != kDone)
        return kFailed;
    CTransaction* transaction = CachedAndLocked(recNum, type);
    if (!transaction)
        return kFailed;
    Util::TString notes;
    transaction->GetNotes(notes);
    if (!notes.IsEmpty())
        notes += "\n";
    notes += note;
    return FAILED(transaction->SetNotes(notes.GetBuffer())) ? kFailed : kDone;
}

int CWarehouseTransactionUtil::ValidateTransaction(ULONG recNum, TViewType type, Util::TString& findings)
{
    findings = "";
    CTransaction* transaction = GetTransactionFromCache(recNum, type);
    if (!transaction)
        return 0;

    bool found = false;
    const int count = transaction->GetLineCount();
    for (int index = 0; index < count; ++index)
    {
        CTarget* line = transaction->GetLine(index);
        if (!line || !SerialNumbersOnSales() || !line->GetItem().IsInventoryOrAssembly())
            continue;
        Util::TString general;
        Util::TString outgoing;
        const bool generalPassed = CTransactionForm::GeneralSerialOrLotNumberValidation(line, false, general, nullptr);
        const bool outgoingPassed =
            CTransactionForm::OutgoingSerialOrLotNumberValidation(line, nullptr, false, outgoing);
        if (generalPassed && outgoingPassed)
            continue;
        Util::TString finding;
        finding.Format("!%lu~%s-%s", line->GetLineId(), general, outgoing);
        findings += finding;
        found = true;
    }
    return found ? 1 : 0;
}
