#include "tests/email/EmailCompany.h"

#include "platform/windows/Bstr.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Log.h"
#include "standin/control/Transactions.h"

void EmailCompany::Open()
{
    OpenCompany();
    ClearLog();
    AddCustomer({.name = "Ada", .recNum = kAda, .email = "ada@example.com"});
    AddCustomer({.name = "Bo", .recNum = kBo, .email = "bo@example.com"});
    for (const ULONG recNum : {101u, 102u, 103u})
        AddTransaction({.recNum = recNum,
                        .type = TViewType::Invoice,
                        .number = std::to_string(900 + recNum),
                        .name = kAda,
                        .amount = BalType::FromCents(12500)});
    AddTransaction({.recNum = 201, .type = TViewType::Invoice, .number = "2001", .name = kBo});
}

std::string InvoiceLock(ULONG recNum)
{
    return TransactionLock(recNum, TViewType::Invoice);
}

Batch::Batch(int customer, const std::vector<LONG>& ids, std::vector<std::string> kinds)
{
    kinds.resize(ids.size(), "Invoice");
    record.customer = customer;
    record.count = static_cast<int>(ids.size());
    record.transactionIds = SafeArrayCreateVector(VT_I4, 0, static_cast<ULONG>(ids.size()));
    record.kinds = SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(ids.size()));
    record.results = SafeArrayCreateVector(VT_I4, 0, static_cast<ULONG>(ids.size()));
    record.attachmentNames = SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(ids.size()));
    for (LONG i = 0; i < record.count; ++i)
    {
        LONG id = ids[i];
        SafeArrayPutElement(record.transactionIds, &i, &id);
        const std::wstring kind(kinds[i].begin(), kinds[i].end());
        BSTR text = SysAllocString(kind.c_str());
        SafeArrayPutElement(record.kinds, &i, text);
        SysFreeString(text);
    }
}

Batch::~Batch()
{
    for (SAFEARRAY* array : {record.transactionIds, record.kinds, record.results, record.attachmentNames})
        SafeArrayDestroy(array);
}

std::vector<LONG> Batch::Results() const
{
    std::vector<LONG> results(record.count);
    for (LONG i = 0; i < record.count; ++i)
        SafeArrayGetElement(record.results, &i, &results[i]);
    return results;
}

std::vector<std::string> Batch::Names() const
{
    std::vector<std::string> names;
    for (LONG i = 0; i < record.count; ++i)
    {
        BSTR name = nullptr;
        SafeArrayGetElement(record.attachmentNames, &i, &name);
        names.push_back(TakeBstr(name));
    }
    return names;
}

void ClearStore()
{
    ConsolidatedEmailStore::Instance().ClearEmailStore();
}

std::vector<std::vector<std::string>> StoredMessages(int customer)
{
    std::vector<std::vector<std::string>> messages;
    for (const auto& message : ConsolidatedEmailStore::Instance().Get(customer))
    {
        messages.emplace_back();
        for (CAttachmentMessage* attachment : message->GetAttachmentList())
            messages.back().emplace_back(attachment->GetAttachmentName().c_str());
    }
    return messages;
}
