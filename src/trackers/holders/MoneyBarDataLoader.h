#pragma once

// A tracker window's loaders, one a loader kind, made when first asked for and kept between pages, so that paging
// through a long list is a sequence of requests against the same loaders. A holder also names the kinds that a request
// for all of them uses, in the order of their rows.

#include "src/trackers/loaders/AbstractMoneyBarDataLoader.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class MoneyBarDataLoader
{
public:
    // A kind the factory cannot build keeps a null entry, whose rows are always empty.
    using Loaders = std::map<int, std::unique_ptr<AbstractMoneyBarDataLoader>>;

    MoneyBarDataLoader() = default;
    MoneyBarDataLoader(const MoneyBarDataLoader&) = delete;
    MoneyBarDataLoader& operator=(const MoneyBarDataLoader&) = delete;
    virtual ~MoneyBarDataLoader();

    // Forgets every loader, so that the next request starts from the first row; the default kinds stay.
    void ClearLoaders();

    // One page of the kind's rows, or with kind 0 one page of each default kind, inside "<AllTxnList>". Each of
    // the defaults gets a page of maxRows / (kinds - 1) rows. The output is also the result.
    Util::TString& GetTransactionsXml(Util::TString& output, bool limitRows, int kind, int maxRows);
    // One loader's next page, or the empty text once it has no more rows or for a kind without a loader.
    Util::TString& GetLoaderXml(Util::TString& output, int kind, bool limitRows, int rows);

    // The pieces of GetTransactionsXml's text, in order, as the loaders hold them: the pages are not joined, so that
    // the window's document can be made from them with no copy of the whole in between.
    std::vector<RowsXml> FetchPages(bool limitRows, int kind, int maxRows);

    Loaders& GetLoaders() { return m_loaders; }
    const std::vector<int>& GetDefaultKinds() const { return m_defaultKinds; }

protected:
    std::vector<int> m_defaultKinds;

private:
    AbstractMoneyBarDataLoader* LoaderOf(int kind);
    // Fetches the kind's next page; null when it has no loader or, unless it is read whole, no more rows.
    AbstractMoneyBarDataLoader* FetchPage(int kind, bool limitRows, int rows);

    Loaders m_loaders;
};

// The income tracker's: invoices, payments, then estimates and sales orders when the company uses them, and last the
// unbilled time and costs.
class MoneyBarIncomeTrackerLoader final : public MoneyBarDataLoader
{
public:
    MoneyBarIncomeTrackerLoader();
    ~MoneyBarIncomeTrackerLoader() override;
};

// The loader kind that the window's type name asks for; 0, all default kinds, for any other name.
int LoaderKindFromTypeName(std::string typeName);

// Whether the host's message database says that purchase orders come from the transaction list in one piece. Read
// once it has been read successfully; until then every failure counts as off, and the next call tries again.
bool IsLoadTransactionDataFromTxnOn();

// The tracker windows that share the push.
enum TrackerKind : int
{
    kIncomeTracker = 0,
    kExpenseTracker = 1,
    kBatchDeleteTracker = 2,
};

// The body of the trackers' load callbacks: one page of rows to the window's view model, with the window's change
// listener absent while it is built. True when more rows remain. The two texts are the window's and unused.
bool LoadTrackerTransactions(const wchar_t* typeName, bool limitRows, int maxRows, const wchar_t* first,
                             const wchar_t* second, int tracker);

// Deletes the tracker's holder with its loaders; the next request makes a new one.
void ReleaseTrackerLoaders(int tracker);
