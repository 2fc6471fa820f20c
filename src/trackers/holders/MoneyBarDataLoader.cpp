/*
 * Serves tracker windows with pages of transaction rows. LoadTrackerTransactions picks the
 * window's table of functions, turns the type name into a loader kind, has the holder fetch pages,
 * and pushes them to the view model as one document. Loaders stay in the holder's map between
 * requests and carry the paging position, so their more-rows flags decide both what the next
 * request yields and what the window is told. Clearing or releasing the loaders is what makes a
 * list start over.
 */
#include "src/trackers/holders/MoneyBarDataLoader.h"

#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/SettingsLib/TEJPrefs.h"
#include "platform/interop/BatchDeleteTransaction.h"
#include "platform/interop/MoneyBar.h"
#include "src/foundation/FirstUse.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "src/foundation/messages/MessageReader.h"
#include "src/trackers/batchdelete/BatchDeleteTransactionDataMgr.h"
#include "src/trackers/holders/BatchDeleteTransactionLoader.h"
#include "src/trackers/holders/MoneyBarExpenseTrackerLoader.h"
#include "src/trackers/loaders/MoneyBarDataLoaderFactory.h"
#include "src/trackers/moneybar/MoneyBarDataMgr.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr int kAllKinds = 0;
constexpr int kPurchaseOrders = 6;

// What the rows of every request are wrapped in.
constexpr const char* kListStart = "<AllTxnList>";
constexpr const char* kListEnd = "</AllTxnList>\n";

// Loader kinds, once they are all exhausted, that start again from the first row on the next request.
bool RestartsWhenExhausted(int kind)
{
    // Kinds outside this test, such as 1 for "Invoice", keep their exhausted loader, so asking
    // again gives an empty list until the loaders are cleared or released.
    return kind == kAllKinds || (kind >= 11 && kind <= 14);
}

constexpr std::pair<const char*, int> kTypeNames[] = {
    {"Invoice", 1},      {"Estimate", 3},   {"Sales Order", 4}, {"Payment", 5},
    {"BDT_Invoice", 11}, {"BDT_Check", 12}, {"BDT_Bills", 13},  {"BDT_SalesOrder", 14},
};

// Two flags, because "off" and "not yet known" must differ: only a value that was really read
// stops further lookups.
struct SwitchState
{
    bool read = false;
    bool on = false;
};

SwitchState g_loadFromTransactions;

FirstUse<MoneyBarIncomeTrackerLoader> g_incomeTrackerLoader;

// What differs between the windows that share the push: their holder, the view model's setter for a page, the
// change listener that is absent while a page is built, and how the holder is released.
struct TrackerWindow
{
    MoneyBarDataLoader& (*holder)();
    void (*push)(BSTR data);
    void (*stopListening)();
    void (*startListening)();
    void (*release)();
};

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. The holder itself is not built until the holder function is called.
constexpr TrackerWindow kIncomeTrackerWindow{
    []() -> MoneyBarDataLoader& { return g_incomeTrackerLoader.Get(); },
    [](BSTR data) { MoneyBarViewModel().SetMoneyBarData(data); },
    MoneyBarDataMgr::TerminateDataChangeListener,
    MoneyBarDataMgr::InitDataChangeListener,
    [] { g_incomeTrackerLoader.Release(); },
};

constexpr TrackerWindow kExpenseTrackerWindow{
    []() -> MoneyBarDataLoader& { return *MoneyBarExpenseTrackerLoader::GetInstance(); },
    [](BSTR data) { MoneyBarViewModel().SetExpenseTrackerData(data); },
    MoneyBarDataMgr::TerminateDataChangeListener,
    MoneyBarDataMgr::InitDataChangeListener,
    MoneyBarExpenseTrackerLoader::DestroyInstance,
};

constexpr TrackerWindow kBatchDeleteWindow{
    []() -> MoneyBarDataLoader& { return *GetBatchDeleteTransactionLoader(); },
    [](BSTR data) { BatchDeleteTransactionViewModel().SetBatchDeleteTransactionData(data); },
    BatchDeleteTransactionDataMgr::TerminateDataChangeListener,
    BatchDeleteTransactionDataMgr::InitDataChangeListener,
    ReleaseBatchDeleteTransactionLoader,
};

// An unknown tracker is served as the income tracker, but never released.
const TrackerWindow& WindowOf(int tracker)
{
    switch (tracker)
    {
    case kExpenseTracker:
        return kExpenseTrackerWindow;
    case kBatchDeleteTracker:
        return kBatchDeleteWindow;
    default:
        return kIncomeTrackerWindow;
    }
}

// The window's document is made straight from the loaders' pages, which are let go before the window copies it.
void PushToWindow(const TrackerWindow& window, std::vector<RowsXml> pages)
{
    // The pieces are views into the pages' own memory, so the pages must stay alive and unchanged
    // until ToBstr has built the document.
    std::vector<std::string_view> pieces{kListStart};
    for (const RowsXml& page : pages)
        pieces.push_back(page.View());
    pieces.push_back(kListEnd);
    const Bstr data = ToBstr(pieces);
    pages.clear();
    window.push(data.Get());
}

bool MoreRowsRemain(MoneyBarDataLoader& holder, int kind)
{
    const auto& loaders = holder.GetLoaders();
    if (kind != kAllKinds)
    {
        const auto found = loaders.find(kind);
        // A kind the factory could not build has a null entry, which counts as having no more
        // rows.
        return found != loaders.end() && found->second && found->second->HasMoreRows();
    }
    return std::any_of(loaders.begin(), loaders.end(),
                       [](const auto& entry) { return entry.second && entry.second->HasMoreRows(); });
}

} // namespace

MoneyBarDataLoader::~MoneyBarDataLoader() = default;

void MoneyBarDataLoader::ClearLoaders()
{
    m_loaders.clear();
}

AbstractMoneyBarDataLoader* MoneyBarDataLoader::LoaderOf(int kind)
{
    auto found = m_loaders.find(kind);
    // The entry is stored even when the factory returns null, so the factory is asked once for
    // each kind until the loaders are cleared.
    if (found == m_loaders.end())
        found = m_loaders
                    .emplace(kind, std::unique_ptr<AbstractMoneyBarDataLoader>(
                                       MoneyBarDataLoaderFactory::GetInstance()->CreateLoader(kind)))
                    .first;
    return found->second.get();
}

std::vector<RowsXml> MoneyBarDataLoader::FetchPages(bool limitRows, int kind, int maxRows)
{
    std::vector<RowsXml> pages;
    // A loader that is missing or exhausted adds no page, so the result may hold fewer pages than
    // there are kinds, or none.
    const auto fetch = [&](int each, int rows) {
        if (AbstractMoneyBarDataLoader* loader = FetchPage(each, limitRows, rows))
            pages.push_back(loader->TakeRowsXml());
    };
    if (kind != kAllKinds)
    {
        LoaderOf(kind);
        fetch(kind, maxRows);
        return pages;
    }
    // FetchPage only looks loaders up, so each one has to be created before the fetching starts.
    for (const int each : m_defaultKinds)
        LoaderOf(each);
    // Shared among one kind fewer than there are: no holder has exactly one default kind.
    const int pageSize = m_defaultKinds.size() > 1 ? maxRows / static_cast<int>(m_defaultKinds.size() - 1) : 0;
    // With maxRows 100, the expense tracker's three kinds get 100 / 2 = 50 each, and an income
    // tracker with five kinds gets 100 / 4 = 25 each. The division drops any remainder.
    for (const int each : m_defaultKinds)
        fetch(each, pageSize);
    return pages;
}

Util::TString& MoneyBarDataLoader::GetTransactionsXml(Util::TString& output, bool limitRows, int kind, int maxRows)
{
    output = kListStart;
    // Fetching moves the loaders forward, so a second call returns the following rows, not the
    // same text.
    for (const RowsXml& page : FetchPages(limitRows, kind, maxRows))
        output += page.Text();
    output += kListEnd;
    return output;
}

Util::TString& MoneyBarDataLoader::GetLoaderXml(Util::TString& output, int kind, bool limitRows, int rows)
{
    // This does not create a loader: a kind that no earlier request has made gives the empty text.
    AbstractMoneyBarDataLoader* loader = FetchPage(kind, limitRows, rows);
    output = loader ? loader->GetRowsXml() : Util::TString();
    return output;
}

AbstractMoneyBarDataLoader* MoneyBarDataLoader::FetchPage(int kind, bool limitRows, int rows)
{
    const auto found = m_loaders.find(kind);
    if (found == m_loaders.end() || !found->second)
        return nullptr;
    AbstractMoneyBarDataLoader& loader = *found->second;
    // An exhausted loader gives nothing, purchase orders read in one piece too: else every further page of bills
    // would bring all of them again.
    if (!loader.HasMoreRows())
        return nullptr;
    loader.SetLimitRows(limitRows);
    if (kind == kPurchaseOrders && IsLoadTransactionDataFromTxnOn())
    {
        // The whole list arrives in this one call, so the flag is cleared by hand. That makes the
        // next FetchPage return null and keeps MoreRowsRemain from promising another page.
        loader.FetchTransaction(-1);
        loader.SetHasMoreRows(false);
    }
    else
        loader.FetchTransaction(rows);
    return &loader;
}

MoneyBarIncomeTrackerLoader::MoneyBarIncomeTrackerLoader()
{
    // The order of the kinds is the order of their rows in the document. The preferences are read
    // only here, so a change to them shows after the holder has been released and made again;
    // ClearLoaders is not enough.
    m_defaultKinds = {1, 5};
    const TEJPrefsType* timeAndJobs = PrefGetTejPrefHandle();
    if (timeAndJobs && (timeAndJobs->flags & TEJPrefsType::kEstimating))
        m_defaultKinds.push_back(3);
    const PrefsTag* preferences = PrefGetPrefHandle();
    if (preferences && preferences->GetSalesOrderEnableFlag())
        m_defaultKinds.push_back(4);
    m_defaultKinds.push_back(10);
}

MoneyBarIncomeTrackerLoader::~MoneyBarIncomeTrackerLoader() = default;

int LoaderKindFromTypeName(std::string typeName)
{
    // The match is exact: "BDT_Check" gives 12, while "bdt_check" falls back to 0 and so asks for
    // all default kinds.
    const auto found = std::find_if(std::begin(kTypeNames), std::end(kTypeNames),
                                    [&](const auto& entry) { return typeName == entry.first; });
    return found == std::end(kTypeNames) ? kAllKinds : found->second;
}

bool IsLoadTransactionDataFromTxnOn()
{
    if (!g_loadFromTransactions.read)
        Guarded(Silently, [] {
            // A missing value leaves the read flag unset, just as a failure does, so the next call
            // looks again. Once found, the value is kept for the life of the process, and only the
            // exact text "true" turns the switch on.
            if (const auto value = LookUpMessageValue("LoadTransactionDataFromTxn"))
            {
                g_loadFromTransactions.on = *value == "true";
                g_loadFromTransactions.read = true;
            }
        });
    return g_loadFromTransactions.on;
}

bool LoadTrackerTransactions(const wchar_t* typeName, bool limitRows, int maxRows, const wchar_t*, const wchar_t*,
                             int tracker)
{
    const TrackerWindow& window = WindowOf(tracker);
    // The listener is stopped before the holder is touched and started only after the push, so
    // both the fetch and the window's update fall inside the gap.
    window.stopListening();
    MoneyBarDataLoader& holder = window.holder();
    const int kind = LoaderKindFromTypeName(ToNarrow(typeName));
    PushToWindow(window, holder.FetchPages(limitRows, kind, maxRows));
    window.startListening();

    // Asked after the fetch, because fetching is what updates the flags, and before any clearing,
    // because an empty map would always answer no.
    if (MoreRowsRemain(holder, kind))
        return true;
    if (RestartsWhenExhausted(kind))
        holder.ClearLoaders();
    return false;
}

void ReleaseTrackerLoaders(int tracker)
{
    // WindowOf maps unknown numbers to the income tracker, so without this test a tracker number
    // of 3 would delete the income tracker's loaders.
    if (tracker == kIncomeTracker || tracker == kExpenseTracker || tracker == kBatchDeleteTracker)
        WindowOf(tracker).release();
}
