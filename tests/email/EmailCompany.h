#pragma once

// A small company to send forms from, and batch records as the income tracker hands them over.

#include "platform/interop/EmailBatch.h"
#include "standin/control/Mail.h"
#include "tessara/email/ConsolidatedEmailStore.h"
#include "tests/support/HostTest.h"

#include <string>
#include <vector>

// Ada has the invoices 101, 102 and 103 (numbers 1001 to 1003); Bo has 201.
struct EmailCompany
{
    static constexpr int kAda = 1;
    static constexpr int kBo = 2;

    static void Open();
};

std::string InvoiceLock(ULONG recNum);

// A batch record over arrays of its own, which it destroys. Kinds are "Invoice" unless given.
class Batch
{
public:
    Batch(int customer, const std::vector<LONG>& ids, std::vector<std::string> kinds = {});
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

    std::vector<LONG> Results() const;
    std::vector<std::string> Names() const;

    UEmailCNativeTransaction record;
};

// Empties the store as the end of a consolidation does, giving back what it holds.
void ClearStore();

// The attachment names of each of the customer's stored messages.
std::vector<std::vector<std::string>> StoredMessages(int customer);
