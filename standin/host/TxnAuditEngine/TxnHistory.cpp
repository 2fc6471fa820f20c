/*
 * Fills a transaction's history from the stored histories and writes it out as JSON.
 * TxnHistoryBuilder copies events, journey points and status into a TxnHistory, and ToJson then
 * turns those three members into one document. On failure both methods return false and leave the
 * caller's output untouched.
 */
#include "platform/host/TxnAuditEngine/TxnHistory.h"

#include "standin/control/Calls.h"
#include "standin/control/TxnHistories.h"

#include <boost/property_tree/json_parser.hpp>

#include <sstream>

using namespace standin;

TxnHistory::TxnHistory() = default;

TxnHistory::~TxnHistory() = default;

namespace {

boost::property_tree::ptree EventTree(const TxnHistoryEvent& event)
{
    boost::property_tree::ptree tree;
    tree.put(TxnHistoryWords::kEventType, event.kind);
    tree.put(TxnHistoryWords::kOrder, event.order);
    return tree;
}

// Children with an empty key are how property_tree represents a JSON array, so the events keep
// their order and have no names.
boost::property_tree::ptree ListTree(const std::vector<TxnHistoryEvent>& events)
{
    boost::property_tree::ptree list;
    for (const auto& event : events)
        list.push_back({"", EventTree(event)});
    return list;
}

} // namespace

bool TxnHistory::ToJson(std::string& json) const
{
    if (Fails("TxnHistory::ToJson"))
        return false;
    boost::property_tree::ptree document;
    // The dot makes property_tree nest the code inside a status object. Leaf values go out as
    // quoted strings, so an order of 2 is written as "2".
    document.put(std::string(TxnHistoryWords::kStatus) + "." + TxnHistoryWords::kStatusCode, m_status);
    document.add_child(TxnHistoryWords::kEvents, ListTree(m_events));
    document.add_child(TxnHistoryWords::kJourneyPoints, ListTree(m_journeyPoints));
    std::ostringstream out;
    boost::property_tree::write_json(out, document, false);
    json = out.str();
    return true;
}

TxnHistoryStatus::TxnHistoryStatus(TxnHistoryStatusType type, TxnHistoryStatusCodeType code, std::string text)
    : m_type(type), m_code(code), m_text(std::move(text))
{
}

TxnHistoryStatus::~TxnHistoryStatus() = default;

// Histories are keyed by record number and type together, so the right number with the wrong type
// finds nothing.
bool TxnHistoryBuilder::GetTxnHistory(ULONG recNum, TViewType type, TxnHistory& history)
{
    if (Fails("TxnHistoryBuilder::GetTxnHistory", recNum, type))
        return false;
    const auto& records = The<TxnHistories>().byTransaction;
    const auto found = records.find({recNum, type});
    if (found == records.end())
        return false;
    // Member by member: the copying members are the bridge's.
    history.m_events = found->second.events;
    history.m_journeyPoints = found->second.journeyPoints;
    history.m_status = found->second.status;
    return true;
}
