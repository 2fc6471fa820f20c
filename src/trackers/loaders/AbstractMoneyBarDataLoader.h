#pragma once

// The base of every tracker loader. A loader runs one named canned query of the host and keeps its result set open
// between pages, so that each fetch goes on where the last one stopped; the holder asks it for its rows as XML after
// each fetch, and stops asking once it has no more rows.
//
// A fetch of a sibling loader is one call of ReadPage, whose body reads one row into the loader's record:
//
//     void FetchTransaction(int maxRows) override
//     {
//         MoneyBarIncomeTrackerTargetType target;
//         ReadPage(maxRows, [&](DQE::DQERow& row) {
//             ReadColumns(row, kTransactionColumns, target);
//             Push(target);
//         });
//     }

#include "platform/host/QueryEngineLib/DQECanned.h"
#include "platform/host/UtilitiesLib/TString.h"
#include "src/trackers/loaders/RowXml.h"

#include <memory>

class AbstractMoneyBarDataLoader
{
public:
    AbstractMoneyBarDataLoader() = default;
    AbstractMoneyBarDataLoader(const AbstractMoneyBarDataLoader&) = delete;
    AbstractMoneyBarDataLoader& operator=(const AbstractMoneyBarDataLoader&) = delete;
    // Releases the result set; a derived loader first frees the rows it has not handed out.
    virtual ~AbstractMoneyBarDataLoader();

    virtual void FetchTransaction(int maxRows) = 0;
    // The rows fetched since the last call, as XML, which the caller owns; the loader forgets them.
    virtual Util::TString GetRowsXml() = 0;
    // The same rows, handed over as they are held rather than copied into a text; the loader forgets them too.
    virtual RowsXml TakeRowsXml() { return RowsXml(GetRowsXml()); }
    virtual Util::TString GetQueryName() = 0;

    // Runs the named query afresh unless a result set is held. When the engine has no such query, or its run gives
    // no result set, nothing is held afterwards and the next call tries again.
    void OpenQuery();

    bool HasMoreRows() const { return m_bMoreRows != 0; }
    void SetHasMoreRows(bool more) { m_bMoreRows = more; }
    // True: each fetch stops after a page of rows. False: it reads to the end.
    void SetLimitRows(bool limit) { m_bLimitRows = limit; }

protected:
    // The one paging loop. Opens the query if need be and hands each row of this page to `read`. A page ends when
    // the rows run out, which clears the more-rows flag and releases the result set, or with paging on, once more
    // than maxRows rows have been read: a page holds maxRows + 1 rows, and at least one, for a window that asks for
    // pages of no rows would otherwise be told that more remain for ever. A paging flag other than 0 or 1 reads
    // nothing. False when there was no result set to read.
    template <class Read>
    bool ReadPage(int maxRows, Read&& read)
    {
        OpenQuery();
        if (!m_pResultSet)
            return false;
        const LONG start = m_nRowsRead;
        const LONG limit = maxRows < 0 ? 0 : maxRows;
        while (m_bLimitRows == 0 || (m_bLimitRows == 1 && m_nRowsRead - start <= limit))
        {
            DQE::DQERow* row = NextRow();
            if (!row)
                break;
            ++m_nRowsRead;
            read(*row);
        }
        return true;
    }

    // The whole query in one call, whatever the paging flag says.
    template <class Read>
    bool ReadAll(Read&& read)
    {
        OpenQuery();
        if (!m_pResultSet)
            return false;
        while (DQE::DQERow* row = NextRow())
        {
            ++m_nRowsRead;
            read(*row);
        }
        return true;
    }

    std::unique_ptr<DQE::DQEResultSet> m_pResultSet;
    LONG m_nRowsRead = 0;
    BYTE m_bLimitRows = 1;
    BYTE m_bMoreRows = 1;

private:
    // Null once the rows have run out.
    DQE::DQERow* NextRow();
};

// A loader that differs from the others of its family only by the name of its query:
//
//     inline constexpr char kOpenBillsQuery[] = "...";
//     using OpenBillsLoader = QueryNamedLoader<BillFamilyLoader, kOpenBillsQuery>;
template <class Family, const char* Name>
class QueryNamedLoader final : public Family
{
public:
    Util::TString GetQueryName() override { return Name; }
};
