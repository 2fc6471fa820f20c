#pragma once

// How the wizard's items are filled from the company, alike for the loads and for the changes that reach the wizard
// while it runs.

#include "platform/host/ListsLib/CAccnt.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/interop/Morv1099.h"
#include "src/payroll/wizard1099/Categories1099.h"

namespace Morv1099 {

// Whether the current user may see the vendor list.
bool MayListVendors();

// Of a vendor of the select-vendors screen: its 1099 flag, whether it is active and paid, and the accounts that paid
// it.
void FillVendor(const CName& vendor, MorvVendor& item);
// Of a 1099 vendor: its name, tax id, names and address as its forms show them.
void Fill1099Vendor(const CName& vendor, Morv1099Vendor& item);
// Of an account in the box given, labelled for the wizard: the display name in the wizard's own form when
// `wizardForm`, else in the all-accounts form.
void FillAccount(Morv1099Account& item, const CAccnt& account, const char* box, const AccountView& view,
                 const AccountNaming& naming, bool wizardForm);

} // namespace Morv1099
