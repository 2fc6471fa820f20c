#include "src/trackers/loaders/IncomeTrackerDataLoader.h"

#include "platform/host/PermissionsEngine/DLPEngine.h"
#include "platform/host/TxnModelLib/TransTag.h"
#include "src/foundation/Log.h"
#include "src/trackers/loaders/QueryColumns.h"
#include "src/trackers/loaders/RowXml.h"

#include <algorithm>
#include <optional>

namespace {

using Row = MoneyBarIncomeTrackerRow;

using enum TransactionRowTexts::Text;
using enum MoneyBarIncomeTrackerRow::OwnText;

constexpr RowElement<Row> kElements[] = {
    PackedElement<Row, Row::TransactionDate>("MorvTransactionDate"),
    PackedElement<Row, Row::DueDate>("MorvDueDate"),
    PackedElement<Row, Row::TransactionView>("MorvTransactionView"),
    PackedElement<Row, Row::DocNum>("DocNum"),
    FlagElement<&Row::noPost>("MorvNoPost"),
    PackedElement<Row, Row::Amount>("MorvAmount"),
    PackedElement<Row, Row::Name>("MorvCustName"),
    PackedElement<Row, Row::Status>("MorvStatus"),
    NumberElement<&Row::transactionId>("TransactionId"),
    PackedElement<Row, Row::BalanceDue>("BalanceDue"),
    PackedElement<Row, Row::SentStatus>("SentStatus"),
    PackedElement<Row, Row::Paid>("Paid"),
    PackedElement<Row, Row::Aging>("Aging"),
    PackedElement<Row, Row::Memo>("Memo"),
    PackedElement<Row, Row::Phone>("PhoneNumber"),
    PackedElement<Row, Row::Email>("EmailId"),
    PackedElement<Row, Row::TimeAmount>("TimeAmount"),
    PackedElement<Row, Row::ExpenseAmount>("ExpenseAmount"),
    PackedElement<Row, Row::MileageAmount>("MileageAmount"),
    PackedElement<Row, Row::ItemsAmount>("ItemsAmount"),
};

constexpr const char* kTimeAndExpense = "Time & Expense";

// What each type of transaction shows, beyond the paid state and status that its paid flag gives.
struct View
{
    TViewType type;
    const char* name;
    const char* status = nullptr; // replaces the status, when given
    bool aged = false;            // the status and age come from the due date
    bool paidFromFlag = false;    // the paid text is the paid flag's, whatever the status says
    bool unbilled = false;        // a row of unbilled time and costs, with its four amounts
};

constexpr View kViews[] = {
    {TViewType::Invoice, "Invoice", "Open", true},
    {TViewType::CreditMemo, "Credit Memo", nullptr, true},
    {TViewType::StatementCharge, "Stmt Charge", nullptr, true},
    {TViewType::Estimate, "Estimate", "Open"},
    {TViewType::GeneralJournal, "General Journal"},
    {TViewType::ReceivePayment, "Payment"},
    {TViewType::SalesOrder, "Sales Order", nullptr, false, true},
    {TViewType::None, kTimeAndExpense, nullptr, false, false, true},
};

const View* ViewOf(TViewType type)
{
    const auto found =
        std::find_if(std::begin(kViews), std::end(kViews), [&](const View& view) { return view.type == type; });
    return found == std::end(kViews) ? nullptr : found;
}

// A money or date text in a buffer of the caller's.
struct MoneyText
{
    explicit MoneyText(const BalType& amount) { Money2Str(text, amount, kMoneyPlain); }
    operator std::string_view() const { return text; }
    char text[kMoneyTextSize];
};

struct DateText
{
    explicit DateText(DateType32 date) { DateToString(text, date, kFourDigitYear); }
    operator std::string_view() const { return text; }
    char text[kDateTextSize];
};

// The sent state from the query's last three fields: the later send date, else "Pending" while sends wait.
void ReadSentStatus(DQE::DQERow& row, MoneyBarIncomeTrackerTargetType& target)
{
    LONG fields[3] = {};
    for (LONG& value : fields)
        if (const DQE::DQEField* field = row.GetNextField())
            value = field->GetInt();
    const auto [first, second, pending] = fields;
    if (first > 0 || second > 0)
    {
        DateType32 sent;
        sent.Set(std::max(first, second));
        target.SetSentStatus(DateText(sent).text);
    }
    else
        target.SetSentStatus(pending >= 1 ? "Pending" : "");
}

// Who sees what: the rows of names that the user's data-level permissions hide are left out.
bool MaySee(const CName& customer)
{
    if (!DLPEngine::IsDLPApplicable())
        return true;
    const DLPEngine* engine = DLPEngine::getInstance();
    return engine && engine->IsAccessAllowed(2, customer.GetRecNum(), 1);
}

// Rows age against the machine's own date, as the change listener's rows do, not against the date the host works at.
DateType32 RealToday()
{
    DateType32 today;
    today.Set(GetMorvRealSystemTime());
    return today;
}

using Texts = std::array<std::string_view, Row::kTexts>;

// The texts a row shows for its kind of transaction: its view, status and paid state, and its age or unbilled
// amounts. False for a payment that the host keeps off its lists. `aging` and `unbilled` keep the texts made here.
bool ShowKind(MoneyBarIncomeTrackerTargetType& targ, DateType32 today, Texts& texts, std::string& aging,
              std::optional<MoneyText> (&unbilled)[4])
{
    const auto type = static_cast<TViewType>(targ.GetTxnType());
    const bool paidFlag = targ.IsPaid();
    if (type == TViewType::SalesReceipt)
    {
        texts[Paid] = "true";
        texts[Status] = "Paid";
        texts[TransactionView] = "Sales Receipt";
        return true;
    }
    if (type == TViewType::ReceivePayment)
    {
        if (MasterType(targ.GetTxnRecNum(), FeatureType::Read, TViewType::ReceivePayment, 0).GetUnlistedFlag())
            return false;
        texts[Paid] = paidFlag ? "true" : "false";
        texts[Status] = "Paid";
    }
    else if (!paidFlag)
    {
        texts[Paid] = "false";
        texts[Status] = "Open";
    }

    const View* shown = ViewOf(type);
    if (!shown)
        return true;
    texts[TransactionView] = shown->name;
    if (shown->status)
        texts[Status] = shown->status;
    if (shown->paidFromFlag)
        texts[Paid] = paidFlag ? "true" : "false";
    if (shown->aged)
    {
        const DateType32 due = targ.GetDueDate() == NullDate ? targ.GetTxnDate() : targ.GetDueDate();
        const bool overdue = DateCompare(today, due) > 0;
        texts[Status] = overdue ? "Overdue" : "Open";
        if (overdue)
            texts[Aging] = aging = std::to_string(DateMinusDate(today, due));
    }
    if (shown->unbilled)
        for (std::size_t query = 0; query < 4; ++query)
            texts[TimeAmount + query] = unbilled[query].emplace(targ.UnbilledAmounts()[query]);
    return true;
}

} // namespace

IncomeTrackerDataLoader::~IncomeTrackerDataLoader() = default;

void IncomeTrackerDataLoader::FetchTransaction(int maxRows)
{
    auto target = std::make_unique<MoneyBarIncomeTrackerTargetType>();
    ReadPage(maxRows, [&](DQE::DQERow& row) {
        ReadColumns<MoneyBarIncomeTrackerTargetType>(row, kTransactionColumns, *target);
        ReadSentStatus(row, *target);
        PushTransactionToList(target.get());
    });
}

void IncomeTrackerDataLoader::PushTransactionToList(MoneyBarIncomeTrackerTargetType* targ)
{
    constexpr const char* kFunction = "IncomeTrackerDataLoader::PushTransactionToList";
    if (!Verify(targ != nullptr, "targ != NULL"))
        return LogInfo("%s: Invalid targ passed!", kFunction);
    CName* customer = targ->GetCustomer();
    if (!Verify(customer != nullptr, "customer != NULL"))
        return LogInfo("%s: Unable to get the customer from the target!", kFunction);
    if (targ->IsExcluded() || !MaySee(*customer))
        return;

    Texts texts{};
    std::string aging;
    std::optional<MoneyText> unbilled[4];
    if (!ShowKind(*targ, RealToday(), texts, aging, unbilled))
        return;

    const DateText date(targ->GetTxnDate());
    const DateText dueDate(targ->GetDueDate());
    texts[TransactionDate] = date;
    texts[DueDate] = dueDate;
    if (texts[TransactionDate].empty() && texts[TransactionView] != kTimeAndExpense)
        return;

    texts[Name] = customer->IsValid() ? customer->GetQualifiedName() : "";
    texts[Phone] = customer->GetTel1();
    texts[Email] = customer->GetEmail();

    const MoneyText amount(targ->GetAmount());
    texts[Amount] = amount;
    char balance[30];
    texts[BalanceDue] = Money2Str_s(balance, sizeof balance, targ->GetBalance(), kMoneyPlain);
    if (texts[BalanceDue].empty() || texts[BalanceDue] == "0.00")
    {
        const bool paidPayment =
            static_cast<TViewType>(targ->GetTxnType()) == TViewType::ReceivePayment && targ->IsPaid();
        texts[BalanceDue] = paidPayment ? std::string_view("0") : texts[Amount];
    }

    texts[DocNum] = targ->GetDocNum();
    texts[SentStatus] = targ->GetSentStatus();
    texts[Memo] = targ->MemoText();

    Row row{.transactionId = targ->GetTxnRecNum(), .texts = texts, .noPost = targ->IsNoPost()};
    CutToWidths(row.texts, Row::kWidths);
    if (!m_rows)
        m_rows = std::make_unique<CMorvXMLBuilder>();
    WriteRow<Row>(*m_rows, "MorvAllTxnData", kElements, row);
}

Util::TString IncomeTrackerDataLoader::GetRowsXml()
{
    return TakeRowsXml().Text();
}

RowsXml IncomeTrackerDataLoader::TakeRowsXml()
{
    RowsXml page(std::move(m_rows));
    ClearRows();
    return page;
}

void IncomeTrackerDataLoader::ClearRows()
{
    m_rows.reset();
}
