#include "platform/interop/PaymentCenter.h"

#include "platform/windows/CodePage.h"
#include "standin/control/Callbacks.h"
#include "standin/control/PaymentCentre.h"
#include "standin/control/Windows.h"

#include <algorithm>

using namespace standin;

namespace {

PaymentItemState::Text TextOf(BSTR text)
{
    return text ? PaymentItemState::Text(std::wstring(text, SysStringLen(text))) : std::nullopt;
}

BSTR Copy(const PaymentItemState::Text& text)
{
    return text ? SysAllocStringLen(text->data(), static_cast<UINT>(text->size())) : nullptr;
}

BSTR Copy(const std::wstring& text)
{
    return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

std::wstring Joined(const std::vector<PaymentItemState::Invoice>& invoices, const wchar_t* separator)
{
    std::wstring joined;
    for (const auto& invoice : invoices)
        joined += (joined.empty() ? L"" : separator) + invoice[0];
    return joined;
}

void Forget(PaymentCentre& centre, const std::shared_ptr<PaymentItemState>& row)
{
    auto [first, last] = centre.byCustomer.equal_range(row->custRecNum);
    for (; first != last; ++first)
        if (first->second == row)
        {
            centre.byCustomer.erase(first);
            return;
        }
}

} // namespace

std::string standin::Narrow(const PaymentItemState::Text& text)
{
    return text ? AnsiFromWide(*text) : std::string();
}

std::vector<std::string> standin::GroupsOf(std::int64_t custRecNum)
{
    std::vector<std::string> groups;
    for (const auto& row : The<PaymentCentre>().rows)
        if (row->custRecNum == custRecNum)
            groups.push_back(Narrow(row->groupTitle));
    return groups;
}

PaymentItem::PaymentItem() : m_row(std::make_shared<PaymentItemState>()) {}

void PaymentItem::SetName(BSTR name)
{
    m_row->name = TextOf(name);
}

void PaymentItem::SetTitle(BSTR title)
{
    m_row->title = TextOf(title);
}

void PaymentItem::SetGroupTitle(BSTR title)
{
    m_row->groupTitle = TextOf(title);
}

void PaymentItem::SetCustRecNum(std::int64_t recNum)
{
    m_row->custRecNum = recNum;
}

void PaymentItem::SetEmail(BSTR email)
{
    m_row->email = TextOf(email);
}

void PaymentItem::SetPhone(BSTR phone)
{
    m_row->phone = TextOf(phone);
}

void PaymentItem::SetTotalAmount(BSTR amount)
{
    m_row->totalAmount = TextOf(amount);
}

void PaymentItem::AddInvoiceItem(BSTR recNum, BSTR number, BSTR date, BSTR dueDate, BSTR terms, BSTR amount,
                                 BSTR daysPastDue)
{
    PaymentItemState::Invoice invoice;
    std::ranges::transform(std::array{recNum, number, date, dueDate, terms, amount, daysPastDue}, invoice.begin(),
                           [](BSTR text) { return TextOf(text).value_or(L""); });
    m_row->invoices.push_back(std::move(invoice));
}

std::int64_t PaymentItem::GetCustRecNum() const
{
    return m_row->custRecNum;
}

BSTR PaymentItem::GetGroupTitle() const
{
    return Copy(m_row->groupTitle);
}

BSTR PaymentItem::GetTxnNotes() const
{
    Record("PaymentItem::GetTxnNotes", m_row->custRecNum);
    return Copy(m_row->notes);
}

void PaymentItem::SetTxnNotes(BSTR notes)
{
    Record("PaymentItem::SetTxnNotes", notes);
    m_row->notes = TextOf(notes).value_or(L"");
}

// The window names the row's invoices by record number: for e-mail joined by ";", for a text message as the text
// command's own arguments.
BSTR PaymentItem::GetMorvCommandSendEmailArgStr() const
{
    return Copy(Joined(m_row->invoices, L";"));
}

BSTR PaymentItem::GetMorvCommandSendTextMessageArgStr() const
{
    return Copy(L"recnum=" + Joined(m_row->invoices, L" ") + L"&custrecnum=" + std::to_wstring(m_row->custRecNum));
}

int PaymentItemCollection::Count() const
{
    return static_cast<int>(The<PaymentCentre>().rows.size());
}

void PaymentItemCollection::Add(const PaymentItem& item)
{
    auto& centre = The<PaymentCentre>();
    auto row = std::make_shared<PaymentItemState>(*item.Row());
    centre.byCustomer.emplace(row->custRecNum, row);
    centre.rows.push_back(std::move(row));
}

void PaymentItemCollection::RemoveAt(int index)
{
    Record("PaymentItemCollection::RemoveAt", index);
    auto& rows = The<PaymentCentre>().rows;
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        throw std::out_of_range("no row at that index");
    Forget(The<PaymentCentre>(), rows[index]);
    rows.erase(rows.begin() + index);
}

std::vector<PaymentItem> PaymentItemCollection::ItemsOf(std::int64_t custRecNum) const
{
    std::vector<PaymentItem> items;
    auto [first, last] = The<PaymentCentre>().byCustomer.equal_range(custRecNum);
    for (; first != last; ++first)
        items.emplace_back(first->second);
    return items;
}

void PaymentItemCollection::Remove(const PaymentItem& item)
{
    auto& centre = The<PaymentCentre>();
    Forget(centre, item.Row());
    std::erase(centre.rows, item.Row());
}

PaymentCenterViewModel::PaymentCenterViewModel() = default;

PaymentCenterViewModel::~PaymentCenterViewModel() = default;

PaymentItemCollection PaymentCenterViewModel::GetPaymentItems()
{
    return {};
}

void PaymentCenterViewModel::SetTotalPaymentItems(int count)
{
    Record("PaymentCenterViewModel::SetTotalPaymentItems", count);
    The<PaymentCentre>().totalItems = count;
}

void PaymentCenterViewModel::SetBetaID(BSTR betaId)
{
    Record("PaymentCenterViewModel::SetBetaID", betaId);
    The<PaymentCentre>().betaId = TextOf(betaId);
}

void PaymentCenterViewModel::SetEmailInfo(BSTR from, BSTR overdueSubject, BSTR overdueBody, BSTR almostDueSubject,
                                          BSTR almostDueBody)
{
    Record("PaymentCenterViewModel::SetEmailInfo", from, overdueSubject, overdueBody, almostDueSubject, almostDueBody);
    auto& centre = The<PaymentCentre>();
    centre.from = TextOf(from).value_or(L"");
    centre.overdueSubject = TextOf(overdueSubject).value_or(L"");
    centre.overdueBody = TextOf(overdueBody).value_or(L"");
    centre.almostDueSubject = TextOf(almostDueSubject).value_or(L"");
    centre.almostDueBody = TextOf(almostDueBody).value_or(L"");
}

BSTR PaymentCenterViewModel::GetFromEmail()
{
    return Copy(The<PaymentCentre>().from);
}

BSTR PaymentCenterViewModel::GetOverdueEmailSub()
{
    return Copy(The<PaymentCentre>().overdueSubject);
}

BSTR PaymentCenterViewModel::GetOverdueEmailBody()
{
    return Copy(The<PaymentCentre>().overdueBody);
}

BSTR PaymentCenterViewModel::GetAlmostDueEmailSub()
{
    return Copy(The<PaymentCentre>().almostDueSubject);
}

BSTR PaymentCenterViewModel::GetAlmostDueEmailBody()
{
    return Copy(The<PaymentCentre>().almostDueBody);
}

BSTR PaymentCenterViewModel::GetCCEmail()
{
    return Copy(The<PaymentCentre>().cc);
}

BSTR PaymentCenterViewModel::GetBCCEmail()
{
    return Copy(The<PaymentCentre>().bcc);
}

void PaymentCenterViewModel::SetOCDableLinkInfo(BSTR first, BSTR second)
{
    Record("PaymentCenterViewModel::SetOCDableLinkInfo", first, second);
    The<PaymentCentre>().link = {TextOf(first).value_or(L""), TextOf(second).value_or(L"")};
}

void PaymentCenterViewModel::DoViewRefresh()
{
    Record("PaymentCenterViewModel::DoViewRefresh");
    ++The<PaymentCentre>().refreshes;
}

HWND PaymentCenterWindow::Launch(HWND parent, int x, int y, int width, int height)
{
    return LaunchWindow("PaymentCenterWindow::Launch", parent, x, y, width, height);
}

PaymentCenterViewModelEventWrapper::PaymentCenterViewModelEventWrapper()
{
    Record("PaymentCenterViewModelEventWrapper::PaymentCenterViewModelEventWrapper");
    The<PaymentCentre>().eventsHooked = true;
}

PaymentCenterViewModelEventWrapper::~PaymentCenterViewModelEventWrapper()
{
    Note("PaymentCenterViewModelEventWrapper::~PaymentCenterViewModelEventWrapper");
}

void RegisterForPaymentItemCommand(void (*callback)(PaymentItem* row, wchar_t* command))
{
    RegisterCallback("RegisterForPaymentItemCommand", callback);
}

void RegisterForExecuteMorvCommand(void (*callback)(wchar_t* command))
{
    RegisterCallback("RegisterForExecuteMorvCommand", callback);
}

void RegisterForLoadDataCommand(void (*callback)())
{
    RegisterCallback("RegisterForLoadDataCommand", callback);
}

void RegisterForLoadRestDataCommand(void (*callback)())
{
    RegisterCallback("RegisterForLoadRestDataCommand", callback);
}

void RegisterForPaymentCenterTrackCommand(void (*callback)(wchar_t* eventName))
{
    RegisterCallback("RegisterForPaymentCenterTrackCommand", callback);
}

void RegisterForPaymentItemPropertyChanged(void (*callback)(PaymentItem* row, wchar_t* property))
{
    RegisterCallback("RegisterForPaymentItemPropertyChanged", callback);
}
