#pragma once

// The history engine: the status of one transaction and the events of its life. The copying members, and the status's
// default constructor, are the bridge's and are marked for export.

#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/windows/Types.h"
#include "tessara/export.h"

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <string>
#include <vector>

// The words of the engine's documents.
namespace TxnHistoryWords {
inline constexpr const char* kStatus = "TxnHistoryStatus";
inline constexpr const char* kEvents = "TxnHistoricEvents";
inline constexpr const char* kEventType = "TxnHistoryEventType";
inline constexpr const char* kEventData = "TxnEventData";
inline constexpr const char* kJourneyPoints = "TxnJourneyPoints";
inline constexpr const char* kStatusWord = "Status";
inline constexpr const char* kStatusCode = "StatusCode";
inline constexpr const char* kStatusMessage = "StatusMsg";
inline constexpr const char* kTitle = "Title";
inline constexpr const char* kOrder = "Order";
inline constexpr const char* kDate = "Date";
inline constexpr const char* kAmount = "Amount";
inline constexpr const char* kCurrency = "Currency";
inline constexpr const char* kCustomerName = "CustName";
inline constexpr const char* kPaymentLink = "PaymentLink";
inline constexpr const char* kReminderCount = "ReminderCount";
inline constexpr const char* kInvoiceStatusTracker = "InvoiceStatusTracker";
inline constexpr const char* kIsSupported = "IsSupported";
inline constexpr const char* kPaid = "Paid";
inline constexpr const char* kPartiallyPaid = "Partially Paid";
inline constexpr const char* kDeposited = "Deposited";
inline constexpr const char* kPartiallyDeposited = "Partially Deposited";
} // namespace TxnHistoryWords

// One event of the history, as the engine keeps it: copied bit for bit.
struct TxnHistoryEvent
{
    std::int32_t kind = 0;
    std::int32_t order = 0;
};

// The history of one transaction. The engine makes, destroys and writes it; the bridge copies it.
class TxnHistory
{
public:
    TxnHistory();
    TESSARA_API TxnHistory(const TxnHistory& other);
    TESSARA_API TxnHistory& operator=(const TxnHistory& other);
    ~TxnHistory();

    // Writes the history as the engine's JSON document. False when it cannot.
    bool ToJson(std::string& json) const;

    std::vector<TxnHistoryEvent> m_events;
    std::vector<TxnHistoryEvent> m_journeyPoints;
    std::int64_t m_status = 0;
};

enum class TxnHistoryStatusType : std::int32_t
{
};

enum class TxnHistoryStatusCodeType : std::int32_t
{
};

// The engine's verdict on a history request.
class TxnHistoryStatus
{
public:
    // Of type and code -1, with the empty text.
    TESSARA_API TxnHistoryStatus();
    TxnHistoryStatus(TxnHistoryStatusType type, TxnHistoryStatusCodeType code, std::string text);
    TESSARA_API TxnHistoryStatus(const TxnHistoryStatus& other);
    // Copies the other's tree first, so that assigning to itself changes nothing.
    TESSARA_API TxnHistoryStatus& operator=(const TxnHistoryStatus& other);
    ~TxnHistoryStatus();

    TxnHistoryStatusType m_type;
    TxnHistoryStatusCodeType m_code;
    std::string m_text;
    boost::property_tree::ptree m_tree;
};

class TxnHistoryBuilder
{
public:
    // Fills the history of the transaction. False when the engine has none for it.
    bool GetTxnHistory(ULONG recNum, TViewType type, TxnHistory& history);
};
