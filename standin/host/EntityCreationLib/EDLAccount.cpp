// Accounts made or changed through the entity-creation library: the draft is a copy of the account's record, stored
// whole by Save under the account's write and internal locks.

#include "platform/host/EntityCreationLib/EDLAccount.h"

#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"
#include "standin/control/Lists.h"

#include <cstring>

using namespace standin;
using Util::Status;

namespace {

constexpr std::string_view kAccountObjects = "account object";

} // namespace

struct ABM::EDLAccount::Draft
{
    int recNum = CAbstractEdListElement::kNewRecNum;
    AccountRecord record;
    bool started = false;
};

namespace {

// Journals the call; a failure, or a change before Init, changes nothing.
template <class Change>
Status Apply(AccountRecord& record, bool started, std::string_view call, const Value& value, Change&& change)
{
    if (Fails(call, value) || !started)
        return Status::Failure();
    return change(record) ? Status::Success() : Status::Failure("refused");
}

bool FitsText(const char* text, std::size_t width)
{
    return text && std::strlen(text) <= width;
}

} // namespace

Status ABM::EDLAccount::IsExistedName(const char* name)
{
    if (Fails("ABM::EDLAccount::IsExistedName", name) || !name)
        return Status::Failure();
    return FindInList(EdListTypeType::Accounts, name) ? Status::Success() : Status::NotFound();
}

Status ABM::EDLAccount::Create(EDLAccount** account, const char* name, EDLConfirm* confirm)
{
    *account = nullptr;
    const int recNum = name ? FindInList(EdListTypeType::Accounts, name) : 0;
    if (Fails("ABM::EDLAccount::Create", name) || recNum == 0)
        return Status::Failure();
    return Create(account, recNum, confirm);
}

Status ABM::EDLAccount::Create(EDLAccount** account, int recNum, EDLConfirm*)
{
    *account = nullptr;
    const bool isNew = recNum == kNewAccount;
    if (Fails("ABM::EDLAccount::Create", recNum) || (!isNew && !ListStore::Of(EdListTypeType::Accounts).Find(recNum)))
        return Status::Failure();
    *account = new EDLAccount;
    (*account)->m_draft = new Draft{recNum, isNew ? AccountRecord{} : InList<AccountRecord>(recNum)};
    AccountOf(kAccountObjects).Lend();
    return Status::Success();
}

void ABM::EDLAccount::Release()
{
    Note("ABM::EDLAccount::Release");
    AccountOf(kAccountObjects).TakeBack();
    delete m_draft;
    delete this;
}

Status ABM::EDLAccount::IsOnlineBankingAccount(bool& online)
{
    if (Fails("ABM::EDLAccount::IsOnlineBankingAccount"))
        return Status::Failure();
    online = m_draft->record.onlineEnabled;
    return Status::Success();
}

Status ABM::EDLAccount::Init()
{
    if (Fails("ABM::EDLAccount::Init"))
        return Status::Failure();
    m_draft->started = true;
    return Status::Success();
}

Status ABM::EDLAccount::SetAccountType(AccntTypeType type)
{
    return Apply(m_draft->record, m_draft->started, "ABM::EDLAccount::SetAccountType", type,
                 [&](AccountRecord& record) {
                     record.type = type;
                     return type != AccntTypeType::None;
                 });
}

Status ABM::EDLAccount::SetName(const char* name)
{
    return Apply(m_draft->record, m_draft->started, "ABM::EDLAccount::SetName", name, [&](AccountRecord& record) {
        record.name = name ? name : "";
        return !record.name.empty() && record.name.size() < CAbstractEdListElement::kNameBufferSize;
    });
}

Status ABM::EDLAccount::SetBankAccountNumber(const char* number)
{
    return Apply(m_draft->record, m_draft->started, "ABM::EDLAccount::SetBankAccountNumber", number,
                 [&](AccountRecord& record) {
                     record.bankNumber = number ? number : "";
                     return FitsText(number, CAccnt::kBankNumberWidth);
                 });
}

Status ABM::EDLAccount::SetRoutingNumber(const char* number)
{
    return Apply(m_draft->record, m_draft->started, "ABM::EDLAccount::SetRoutingNumber", number,
                 [&](AccountRecord& record) {
                     record.routingNumber = number ? number : "";
                     return FitsText(number, CAccnt::kRoutingNumberWidth);
                 });
}

Status ABM::EDLAccount::Save(EDLConfirm*)
{
    const bool isNew = m_draft->recNum == kNewAccount;
    if (Fails("ABM::EDLAccount::Save") || !m_draft->started ||
        (isNew && FindInList(EdListTypeType::Accounts, m_draft->record.name)))
        return Status::Failure();
    CAccnt account(m_draft->recNum, FeatureType::Edit);
    if (!account.AcquireWriteLock(nullptr))
        return Status::Failure("locked");
    // Given back however the save ends; the element's number is the stored record's by then.
    struct Release
    {
        CAccnt& account;
        bool internal = false;
        ~Release()
        {
            account.ReleaseWriteLock();
            if (internal)
                account.ReleaseInternalLock();
        }
    } release{account};
    bool stored = false;
    if ((release.internal = account.AcquireInternalLock()))
        if (AccountRecord* draft = DraftOf<AccountRecord>(account))
        {
            *draft = m_draft->record;
            stored = account.Save(nullptr, 0, nullptr);
        }
    return stored ? Status::Success() : Status::Failure("not stored");
}
