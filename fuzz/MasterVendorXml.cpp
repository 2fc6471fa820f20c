// Any text as the master vendor's details from the merge-vendors window, over a company of one vendor. Saving twice
// stores no more than saving once; details that compare as equal save as they are, changing nothing; and no save
// leaves a lock or a block behind. A tax id from the window is judged the same way, whatever it holds.

#include "fuzz/Require.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Ledger.h"
#include "standin/control/ListStore.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"
#include "tessara/trackers.h"

#include <tuple>

namespace {

// What the window may change of a vendor.
auto Editable(const standin::NameRecord& vendor)
{
    return std::tuple(vendor.companyName, vendor.nameOnCheck, vendor.address, vendor.accountNumber, vendor.taxId,
                      vendor.phone, vendor.email, vendor.shippingAddress, vendor.vendorType);
}

int FreshVendor()
{
    static const bool opened = (standin::StopJournalling(), standin::OpenCompany(), true);
    Require(opened);
    standin::ClearLists();
    const int trades = standin::AddVendorType({.name = "Trades"});
    const int plumbing = standin::AddVendorType({.name = "Plumbing", .parent = trades});
    return standin::AddVendor({.name = "Acme",
                               .companyName = "Acme Ltd",
                               .phone = "555-0100",
                               .email = "ap@acme.test",
                               .address = "1 Main St",
                               .taxId = "12-3456789",
                               .vendorType = plumbing});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const int vendor = FreshVendor();
    std::string xml = TerminatedTextOf(data, size);
    const auto before = Editable(standin::InList<standin::NameRecord>(vendor));

    const bool same = CompareMasterVendorInfo(xml.data());
    const int saved = SaveMasterVendorInfo(xml.data());
    const auto once = Editable(standin::InList<standin::NameRecord>(vendor));
    Require(saved == 0 || saved == -1);
    Require(saved == 0 || once == before);
    if (same && saved == 0)
        Require(once == before);

    Require(SaveMasterVendorInfo(xml.data()) == saved);
    Require(Editable(standin::InList<standin::NameRecord>(vendor)) == once);

    const bool valid = ValidateTaxID(xml.data(), vendor);
    Require(!valid || xml.size() < 16);
    Require(standin::HeldLocks().empty() && standin::Audit().empty());
    return 0;
}
