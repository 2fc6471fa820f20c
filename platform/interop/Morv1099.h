#pragma once

// The managed 1099 wizard: its window and view model, the items of its collections, and the callbacks through which
// it loads its collections from the company and saves them back.
//
// An item is a handle onto a managed object; a new one starts empty. A text setter copies its text; a text getter gives
// a BSTR that the caller frees. A collection's Add copies what it keeps of the item, which stays the caller's.

#include "platform/host/FeatureServicesLib/T1099Manager.h"
#include "platform/windows/Types.h"

#include <memory>
#include <string>

struct Managed1099Item;
struct Managed1099Items;

// What the items have in common: the record number by which the wizard knows the vendor or account, and the fields.
class Managed1099Handle
{
public:
    Managed1099Handle();
    explicit Managed1099Handle(std::shared_ptr<Managed1099Item> item);
    Managed1099Handle(const Managed1099Handle&) = delete;
    Managed1099Handle& operator=(const Managed1099Handle&) = delete;
    ~Managed1099Handle();

    void SetRecNum(int recNum);
    int GetRecNum() const;

    const std::shared_ptr<Managed1099Item>& Managed() const { return m_item; }

protected:
    void SetText(const char* field, BSTR text);
    BSTR GetText(const char* field) const;
    void SetNumber(const char* field, double value);
    double GetNumber(const char* field) const;

private:
    std::shared_ptr<Managed1099Item> m_item;
};

// A vendor of the select-vendors screen.
class MorvVendor : public Managed1099Handle
{
public:
    using Managed1099Handle::Managed1099Handle;

    void SetName(BSTR text) { SetText("Name", text); }
    void SetIs1099(bool is1099) { SetNumber("Is1099", is1099); }
    bool GetIs1099() const { return GetNumber("Is1099") != 0; }
    void SetIsActive(bool active) { SetNumber("IsActive", active); }
    void SetIsVendorPaid(bool paid) { SetNumber("IsVendorPaid", paid); }
    void SetAccounts(BSTR text) { SetText("Accounts", text); }
    void SetListID(BSTR text) { SetText("ListID", text); }
};

// A vendor marked for 1099, with what its forms show.
class Morv1099Vendor : public Managed1099Handle
{
public:
    using Managed1099Handle::Managed1099Handle;

    void SetName(BSTR text) { SetText("Name", text); }
    BSTR GetName() const { return GetText("Name"); }
    void SetTaxID(BSTR text) { SetText("TaxID", text); }
    BSTR GetTaxID() const { return GetText("TaxID"); }
    void SetIsActive(bool active) { SetNumber("IsActive", active); }
    void SetIsVendorPaid(bool paid) { SetNumber("IsVendorPaid", paid); }
    void SetCompanyName(BSTR text) { SetText("CompanyName", text); }
    BSTR GetCompanyName() const { return GetText("CompanyName"); }
    void SetFirstName(BSTR text) { SetText("FirstName", text); }
    BSTR GetFirstName() const { return GetText("FirstName"); }
    void SetMiddleName(BSTR text) { SetText("MiddleName", text); }
    BSTR GetMiddleName() const { return GetText("MiddleName"); }
    void SetLastName(BSTR text) { SetText("LastName", text); }
    BSTR GetLastName() const { return GetText("LastName"); }
    void SetAddress1(BSTR text) { SetText("Address1", text); }
    BSTR GetAddress1() const { return GetText("Address1"); }
    void SetAddress2(BSTR text) { SetText("Address2", text); }
    BSTR GetAddress2() const { return GetText("Address2"); }
    void SetAddress3(BSTR text) { SetText("Address3", text); }
    BSTR GetAddress3() const { return GetText("Address3"); }
    void SetAddress4(BSTR text) { SetText("Address4", text); }
    BSTR GetAddress4() const { return GetText("Address4"); }
    void SetAddress5(BSTR text) { SetText("Address5", text); }
    BSTR GetAddress5() const { return GetText("Address5"); }
    void SetPhone(BSTR text) { SetText("Phone", text); }
    BSTR GetPhone() const { return GetText("Phone"); }
    void SetListID(BSTR text) { SetText("ListID", text); }
};

// An account with the 1099 box its payments go into.
class Morv1099Account : public Managed1099Handle
{
public:
    using Managed1099Handle::Managed1099Handle;

    void SetAccount(BSTR text) { SetText("Account", text); }
    void SetBox(BSTR text) { SetText("Box", text); }
    BSTR GetBox() const { return GetText("Box"); }
    void SetAccountType(BSTR text) { SetText("AccountType", text); }
    void SetAccountNumber(BSTR text) { SetText("AccountNumber", text); }
    void SetAccountToolTip(BSTR text) { SetText("AccountToolTip", text); }
    void SetDisplayName(BSTR text) { SetText("DisplayName", text); }
};

// A box's reporting threshold.
class Morv1099Threshold : public Managed1099Handle
{
public:
    using Managed1099Handle::Managed1099Handle;

    Morv1099Threshold(BSTR box, double threshold, short trailing)
    {
        SetText("Box", box);
        SetNumber("Threshold", threshold);
        SetNumber("Trailing", trailing);
    }

    BSTR GetBox() const { return GetText("Box"); }
    double GetThreshold() const { return GetNumber("Threshold"); }
};

// The items of one of the wizard's lists, in order.
template <class Item>
class Managed1099Collection
{
public:
    explicit Managed1099Collection(std::shared_ptr<Managed1099Items> items);

    int GetCount() const;
    // A new handle onto the item at that place; null when there is none.
    std::unique_ptr<Item> GetAt(int index) const;
    void Add(const Item* item);
    // Whether the collection holds an item of that record number already.
    bool Find(const Item* item) const;
    void ClearAll();

private:
    std::shared_ptr<Managed1099Items> m_items;
};

class MorvVendorCollection : public Managed1099Collection<MorvVendor>
{
public:
    using Managed1099Collection::Managed1099Collection;
};
class Morv1099VendorCollection : public Managed1099Collection<Morv1099Vendor>
{
public:
    using Managed1099Collection::Managed1099Collection;
};
class Morv1099AccountCollection : public Managed1099Collection<Morv1099Account>
{
public:
    using Managed1099Collection::Managed1099Collection;
};
class MorvAccountCollection : public Managed1099Collection<Morv1099Account>
{
public:
    using Managed1099Collection::Managed1099Collection;
};
class Morv1099ThresholdCollection : public Managed1099Collection<Morv1099Threshold>
{
public:
    using Managed1099Collection::Managed1099Collection;
};

// The view model takes an item through a wrapper of it, which is the item's handle itself.
using Morv1099AccountWrapper = Morv1099Account;
using Morv1099VendorWrapper = Morv1099Vendor;
using MorvVendorWrapper = MorvVendor;

// A handle onto the wizard's one view model.
class Morv1099ViewModel
{
public:
    // The summary report that the wizard's report page shows.
    void SetReportData(std::string report);
    // Both have the wizard load its accounts afresh through the callbacks: its 1099 accounts, and all of them.
    void ReloadAccountData();
    void ReloadAllAccountData();
    // Adding an item of a record number that the list holds replaces it.
    void AddNewAccntToAllAccounts(Morv1099AccountWrapper* account);
    void DeleteAccountFromAllAccounts(LONG recNum);
    void AddNewVendor(Morv1099VendorWrapper* vendor);
    void DeleteVendor(LONG recNum);
    void AddVendorInSelect1099VendorsScreen(MorvVendorWrapper* vendor);
    void DeleteVendorInSelect1099VendorsScreen(LONG recNum);
    void NotifyReportRefresh();
};

// Constructing one hooks the view model's events, for good.
struct Morv1099ModelEventWrapper
{
    Morv1099ModelEventWrapper();
};

struct Morv1099WizardWindow
{
    static HWND Launch(HWND parent, int x, int y, int width, int height, int screen, Form1099TypeTag flow);
    static void RestoreVendorData();
    static bool GetRunStatus();
};

void RegisterForMorvVendorLoadCommand(void (*callback)(MorvVendorCollection*));
void RegisterForMorvVendorUpdateCommand(void (*callback)(MorvVendorCollection*));
void RegisterForMorv1099VendorLoadCommand(void (*callback)(Morv1099VendorCollection*));
void RegisterForMorv1099VendorUpdateCommand(void (*callback)(Morv1099VendorCollection*));
void RegisterForMorv1099AccountLoadCommand(void (*callback)(Morv1099AccountCollection*));
void RegisterForMorv1099AccountUpdateCommand(void (*callback)(Morv1099AccountCollection*));
void RegisterForMorv1099ThresholdLoadCommand(void (*callback)(Morv1099ThresholdCollection*));
void RegisterForMorv1099ThresholdUpdateCommand(void (*callback)(Morv1099ThresholdCollection*));
void RegisterForMorvAccountLoadCommand(void (*callback)(MorvAccountCollection*));
void RegisterForMorvAccountUpdateCommand(void (*callback)(MorvAccountCollection*));
