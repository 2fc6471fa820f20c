#include "src/trackers/loaders/IncomeTrackerDataLoader.h"

#include "platform/host/PermissionsEngine/DLPEngine.h"
#include "platform/host/TxnModelLib/TransTag.h"
#include "src/foundation/Log.h"
#include "src/trackers/loaders/QueryColumns.h"
#include "src/trackers/loaders/RowXml.h"

#include <algorithm>

namespace {

using Row = MoneyBarIncomeTrackerRow;

constexpr RowElement<Row> kElements[] = {
    TextElement<&Row::transactionDate>("MorvTransactionDate"),
    TextElement<&Row::dueDate>("MorvDueDate"),
    TextElement<&Row::transactionView>("MorvTransactionView"),
    TextElement<&Row::docNum>("DocNum"),
    FlagElement<&Row::noPost>("MorvNoPost"),
    TextElement<&Row::amount>("MorvAmount"),
    TextElement<&Row::customerName>("MorvCustName"),
    TextElement<&Row::status>("MorvStatus"),
    NumberElement<&Row::transactionId>("TransactionId"),
    TextElement<&Row::balanceDue>("BalanceDue"),
    TextElement<&Row::sentStatus>("SentStatus"),
    TextElement<&Row::paid>("Paid"),
    TextElement<&Row::aging>("Aging"),
    TextElement<&Row::memo>("Memo"),
    TextElement<&Row::phone>("PhoneNumber"),
    TextElement<&Row::email>("EmailId"),
    TextElement<&Row::timeAmount>("TimeAmount"),
    TextElement<&Row::expenseAmount>("ExpenseAmount"),
    TextElement<&Row::mileageAmount>("MileageAmount"),
    TextElement<&Row::itemsAmount>("ItemsAmount"),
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

std::string MoneyText(const BalType& amount)
{
    char text[kMoneyTextSize];
    return Money2Str(text, amount, kMoneyPlain);
}

std::string DateText(DateType32 date)
{
    char text[kDateTextSize];
    return DateToString(text, date, kFourDigitYear);
}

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
        target.SetSentStatus(DateText(sent).c_str());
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

    const DateType32 today = GetSystemDate();
    const auto type = static_cast<TViewType>(targ->GetTxnType());
    const bool paidFlag = targ->IsPaid();
    auto row = std::make_unique<Row>();
    std::string_view paid;
    std::string_view status;
    std::string_view view;

    if (type == TViewType::SalesReceipt)
    {
        paid = "true";
        status = "Paid";
        view = "Sales Receipt";
    }
    else
    {
        if (type == TViewType::ReceivePayment)
        {
            if (MasterType(targ->GetTxnRecNum(), FeatureType::Read, TViewType::ReceivePayment, 0).GetUnlistedFlag())
                return;
            paid = paidFlag ? "true" : "false";
            status = "Paid";
        }
        else if (!paidFlag)
        {
            paid = "false";
            status = "Open";
        }

        if (const View* shown = ViewOf(type))
        {
            view = shown->name;
            if (shown->status)
                status = shown->status;
            if (shown->paidFromFlag)
                paid = paidFlag ? "true" : "false";
            if (shown->aged)
            {
                const DateType32 due = targ->GetDueDate() == NullDate ? targ->GetTxnDate() : targ->GetDueDate();
                const bool overdue = DateCompare(today, due) > 0;
                status = overdue ? "Overdue" : "Open";
                if (overdue)
                    row->aging = std::to_string(DateMinusDate(today, due));
            }
            if (shown->unbilled)
            {
                const auto& [time, expenses, mileage, items] = targ->UnbilledAmounts();
                FitText(row->timeAmount, MoneyText(time), 30);
                FitText(row->expenseAmount, MoneyText(expenses), 30);
                FitText(row->mileageAmount, MoneyText(mileage), 30);
                FitText(row->itemsAmount, MoneyText(items), 30);
            }
        }
    }
    FitText(row->paid, paid, 7);
    FitText(row->status, status, 10);
    FitText(row->transactionView, view, 31);

    FitText(row->transactionDate, DateText(targ->GetTxnDate()), 11);
    FitText(row->dueDate, DateText(targ->GetDueDate()), 11);
    if (row->transactionDate.empty() && view != kTimeAndExpense)
        return;

    FitText(row->customerName, customer->IsValid() ? customer->GetQualifiedName() : "", 210);
    FitText(row->phone, customer->GetTel1(), 22);
    FitText(row->email, customer->GetEmail(), 101);

    FitText(row->amount, MoneyText(targ->GetAmount()), 30);
    char balance[30];
    std::string_view balanceDue = Money2Str_s(balance, sizeof balance, targ->GetBalance(), kMoneyPlain);
    if (balanceDue.empty() || balanceDue == "0.00")
        balanceDue = type == TViewType::ReceivePayment && paidFlag ? std::string_view("0") : row->amount;
    FitText(row->balanceDue, balanceDue, 30);

    FitText(row->docNum, targ->GetDocNum(), 21);
    FitText(row->sentStatus, targ->GetSentStatus(), 31);
    FitText(row->memo, targ->GetMemo(), 4096);
    row->noPost = targ->IsNoPost();
    row->transactionId = targ->GetTxnRecNum();
    m_rows.push_back(std::move(row));
}

Util::TString IncomeTrackerDataLoader::GetRowsXml()
{
    CMorvXMLBuilder xml;
    for (const auto& row : m_rows)
        WriteRow<Row>(xml, "MorvAllTxnData", kElements, *row);
    Util::TString text = BufferText(xml);
    ClearRows();
    return text;
}

void IncomeTrackerDataLoader::ClearRows()
{
    m_rows.clear();
}
