/*
 * Reads and changes single fields of the record behind a transaction, purchase order, estimate or
 * sales order. Getters return the field as stored or wrap a stored record number in its list
 * class, such as CName or CSite. Most setters go through the Set template, which either refuses
 * with E_FAIL and leaves the field alone or assigns it and returns S_OK. The setters change the
 * record that Record() hands out and make no save call themselves.
 */
#include "platform/host/TransactionsLib/TransactionKinds.h"
#include "standin/control/Calls.h"
#include "standin/control/Transactions.h"

namespace {

// The call text is the name under which Fails is asked, and acceptable carries a rule of the
// calling setter's own. The field is touched only when both allow it.
template <class Field, class Value>
HRESULT Set(std::string_view call, Field& field, const Value& value, bool acceptable = true)
{
    if (standin::Fails(call, value) || !acceptable)
        return E_FAIL;
    field = value;
    return S_OK;
}

} // namespace

ULONG CTransaction::GetRecNum() const
{
    return Record().recNum;
}

TViewType CTransaction::GetViewType() const
{
    return Record().type;
}

Util::TString CTransaction::GetDocNumber() const
{
    return Record().number;
}

DateType32 CTransaction::GetDate() const
{
    return Record().date;
}

Util::TString CTransaction::GetMemo() const
{
    return Record().memo;
}

BalType CTransaction::GetTotal() const
{
    return Record().amount;
}

CName CTransaction::GetName() const
{
    return CName(Record().name);
}

CAccnt CTransaction::GetAccount() const
{
    return CAccnt(Record().account);
}

bool CTransaction::IsDirectDeposit() const
{
    return Record().directDeposit;
}

CSite CTransaction::GetSite() const
{
    return CSite(Record().site);
}

Util::TString CTransaction::GetShipToAddressLine(int line) const
{
    const std::string address = CName(Record().name).GetShippingAddress();
    std::size_t start = 0;
    for (int at = 0; at < line && start != std::string::npos; ++at)
    {
        start = address.find('\n', start);
        start = start == std::string::npos ? start : start + 1;
    }
    if (line < 0 || start == std::string::npos)
        return "";
    // On the last line find gives npos, and the huge length that results makes substr run to the
    // end of the address.
    return address.substr(start, address.find('\n', start) - start).c_str();
}

// Joins the arguments as "key=value" pairs with "&" between them, for example "a=1&b=2", and hands
// that text to standin::Record. No field of the transaction changes.
void CTransaction::SetShippingDetails(const CArguments& arguments, bool flag)
{
    std::string text;
    for (const auto& [key, value] : arguments.Entries())
        text += (text.empty() ? "" : "&") + std::string(key.c_str()) + "=" + value.c_str();
    standin::Record("CTransaction::SetShippingDetails", GetRecNum(), text, flag);
}

void CTransaction::GetNotes(Util::TString& notes) const
{
    notes = Record().notes.c_str();
}

HRESULT CTransaction::SetName(const CName& name, const CBFunctor0&)
{
    return Set("CTransaction::SetName", Record().name, name.GetRecNum());
}

HRESULT CTransaction::SetNotes(const char* notes)
{
    return Set("CTransaction::SetNotes", Record().notes, notes);
}

// A site is refused when it is not valid or when the record already has a ship-to name, whatever
// Fails answers.
HRESULT CTransaction::SetSite(const CSite& site)
{
    return Set("CTransaction::SetSite", Record().site, site.GetRecNum(), site.IsValid() && !Record().shipTo);
}

bool CPurchaseOrder::IsManuallyClosed() const
{
    return Record().manuallyClosed;
}

HRESULT CPurchaseOrder::SetManuallyClosed(bool closed)
{
    return Set("CPurchaseOrder::SetManuallyClosed", Record().manuallyClosed, closed);
}

CName CPurchaseOrder::GetShipToName() const
{
    return CName(Record().shipTo);
}

HRESULT CPurchaseOrder::SetShipToName(const CName& name)
{
    return Set("CPurchaseOrder::SetShipToName", Record().shipTo, name.GetRecNum());
}

// The record holds the opposite flag, so this does not use Set, which would ask Fails about the
// same value it stores.
HRESULT CEstimate::SetActive(bool active, const CBFunctor0&)
{
    if (standin::Fails("CEstimate::SetActive", active))
        return E_FAIL;
    Record().inactive = !active;
    return S_OK;
}

bool CEstimate::IsActive() const
{
    return !Record().inactive;
}

bool CSalesOrder::IsManuallyClosed() const
{
    return Record().manuallyClosed;
}

HRESULT CSalesOrder::SetManuallyClosed(bool closed)
{
    return Set("CSalesOrder::SetManuallyClosed", Record().manuallyClosed, closed);
}

HRESULT CTransaction::SetToBePrinted(bool value, const CBFunctor0&)
{
    return Set("CTransaction::SetToBePrinted", Record().toBePrinted, value);
}

HRESULT CTransaction::SetToBeMailed(const bool& value, const CBFunctor0&)
{
    return Set("CTransaction::SetToBeMailed", Record().toBeMailed, value);
}

bool CTransaction::GetAmountsIncludeTax() const
{
    return Record().amountsIncludeTax;
}

HRESULT CTransaction::SetAmountsIncludeTax(bool value, const CBFunctor0&)
{
    return Set("CTransaction::SetAmountsIncludeTax", Record().amountsIncludeTax, value);
}

HRESULT CTransaction::SetPayOnline(bool value, const CBFunctor0&)
{
    return Set("CTransaction::SetPayOnline", Record().payOnline, value);
}

// Gives 0 unless a reply was arranged for the call. SetDirectDeposit does not consult this answer.
LONG CTransaction::CanSetDirectDeposit(bool value) const
{
    return standin::Ask("CTransaction::CanSetDirectDeposit", value).Or(0);
}

HRESULT CTransaction::SetDirectDeposit(bool value, const CBFunctor0&)
{
    return Set("CTransaction::SetDirectDeposit", Record().directDeposit, value);
}
