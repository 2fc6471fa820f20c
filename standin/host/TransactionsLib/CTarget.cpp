#include "platform/host/TransactionsLib/CTarget.h"

#include "standin/control/Calls.h"
#include "standin/control/Transactions.h"

#include <set>
#include <sstream>
#include <stdexcept>

using namespace standin;

namespace {

bool HasRepeats(const Util::TString& numbers)
{
    std::set<std::string> seen;
    std::istringstream list(numbers.c_str());
    for (std::string number; std::getline(list, number, ',');)
        if (!seen.insert(number).second)
            return true;
    return false;
}

HRESULT CheckPlace(std::string_view call, const TransactionLine& line, const CSite& place)
{
    return Fails(call, line.id, place.GetRecNum()) || !line.item || !place.IsValid() ? E_FAIL : S_OK;
}

HRESULT CheckNumbers(std::string_view call, const TransactionLine& line, const Util::TString& numbers)
{
    return Fails(call, line.id, numbers) || HasRepeats(numbers) ? E_FAIL : S_OK;
}

} // namespace

TransactionLine& CTarget::Line() const
{
    if (m_line == kMainTarget)
        throw std::logic_error("the main target has no line");
    return m_record.lines[m_line];
}

ULONG CTarget::GetLineId() const
{
    return m_line == kMainTarget ? m_record.targetId : Line().id;
}

ULONG CTarget::GetOrderLineId(int source) const
{
    const ULONG own = GetLineId();
    return source == 0 && m_line != kMainTarget && Line().receives ? Line().receives : own;
}

HRESULT CTarget::SetQuantity(const BalType& quantity, const CBFunctor0&)
{
    if (Fails("CTarget::SetQuantity", GetLineId(), Bal2Double(quantity)))
        return E_FAIL;
    Line().quantity = quantity;
    return S_OK;
}

CAccnt CTarget::GetAccount() const
{
    return CAccnt(m_line == kMainTarget ? m_record.account : Line().account);
}

CAccnt CTarget::GetWritableCAccnt() const
{
    return CAccnt(Ask("CTarget::GetWritableCAccnt", m_record.recNum, GetLineId()).Or(GetAccount().GetRecNum(), 0));
}

CName CTarget::GetName() const
{
    return CName(m_line == kMainTarget ? m_record.name : Line().name);
}

CItem CTarget::GetItem() const
{
    return CItem(Line().item);
}

BalType CTarget::GetAmount() const
{
    return m_line == kMainTarget ? m_record.amount : Line().amount;
}

BalType CTarget::GetQuantity() const
{
    return Line().quantity;
}

Util::TString CTarget::GetDescription() const
{
    return Line().memo;
}

BalType CTarget::GetCost() const
{
    return Line().rate;
}

CUnit CTarget::GetUom() const
{
    return CUnit(Line().unit);
}

CCurrency CTarget::GetCurrency() const
{
    return CCurrency(m_record.currency);
}

Util::TString CTarget::GetSerialOrLotNumbers() const
{
    return Line().serialNumbers;
}

HRESULT CTarget::CanSetSite(const CSite& site) const
{
    return CheckPlace("CTarget::CanSetSite", Line(), site);
}

HRESULT CTarget::SetSite(const CSite& site, const CBFunctor0&)
{
    const HRESULT result = CheckPlace("CTarget::SetSite", Line(), site);
    if (SUCCEEDED(result))
        Line().site = site.GetRecNum();
    return result;
}

HRESULT CTarget::CanSetBin(const CSite& bin) const
{
    return CheckPlace("CTarget::CanSetBin", Line(), bin);
}

HRESULT CTarget::SetBin(const CSite& bin, const CBFunctor0&)
{
    const HRESULT result = CheckPlace("CTarget::SetBin", Line(), bin);
    if (SUCCEEDED(result))
        Line().bin = bin.GetRecNum();
    return result;
}

HRESULT CTarget::CanSetSerialOrLotNumbers(const Util::TString& numbers) const
{
    return CheckNumbers("CTarget::CanSetSerialOrLotNumbers", Line(), numbers);
}

HRESULT CTarget::SetSerialOrLotNumbers(const Util::TString& numbers, const CBFunctor0&)
{
    const HRESULT result = CheckNumbers("CTarget::SetSerialOrLotNumbers", Line(), numbers);
    if (SUCCEEDED(result))
        Line().serialNumbers = numbers.c_str();
    return result;
}
