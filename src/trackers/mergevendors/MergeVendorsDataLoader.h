#pragma once

// The vendors that may be merged, and the facts about a vendor's transactions that the merge-vendors window shows.
// Tax agencies of payroll items are never offered while the company runs payroll.

#include "platform/host/ToolsLib/Date.h"
#include "src/trackers/loaders/AbstractMoneyBarDataLoader.h"

#include <set>
#include <vector>

// One vendor as the query gives it.
struct MergeVendorRow
{
    LONG recNum = 0;
    bool hidden = false;
    Util::TString name;
    LONG fourthField = 0;
    Util::TString nameOnCheck;
    bool is1099 = false;
    bool seventhField = false;
    bool isT5018 = false;
    bool isT4A = false;
};

// Made on the stack for one task.
class MergeVendorsDataLoader final : public AbstractMoneyBarDataLoader
{
public:
    ~MergeVendorsDataLoader() override;

    // Reads the whole query: with collect non-zero into rows for GetRowsXml, with 0 into the set of listed vendors.
    void FetchTransaction(int collect) override;
    // "AllVendorData" with an "AllName" for each row; the rows are forgotten.
    Util::TString GetRowsXml() override;
    Util::TString GetQueryName() override { return "MergeVendorsDataLoadQuery"; }
    virtual void ClearRows();

    // True for every vendor until a fetch with collect 0 has listed it.
    bool IsVendorNotListed(int recNum) const;

    // The date of the vendor's oldest transaction or deposit when earliest is set, else of its latest; the null date
    // when it has none, or when the facts cannot be had.
    DateType32 GetTxnDate(int vendor, unsigned char earliest);
    // The vendor's transactions and deposit lines dated from `from` to `to`, both included.
    int GetCountOfTranactions(int vendor, DateType32 from, DateType32 to);

private:
    std::vector<std::unique_ptr<MergeVendorRow>> m_rows;
    std::set<int> m_listed;
};

// The same facts for the vendor's deposit lines alone.
DateType32 GetDepositDates(int vendor, unsigned char earliest);
int GetCountOfDeposits(int vendor, DateType32 from, DateType32 to);

class MergeVendorsDataMgrHelper
{
public:
    // Dates as month/day/year without leading zeros; the count covers the two years up to today. The outputs keep
    // what was written before a failure.
    static void GetTransactionDetails(int vendor, Util::TString& recentDate, Util::TString& oldDate, int& count);

    // Send one picked vendor's facts to the window again, after a transaction was deleted, or one of the vendor's
    // was added or changed. A failure is logged.
    static void OnDeletedTransactionUpdate(int recNum);
    static void OnTransactionChangedAddedUpdated(int recNum);
};
