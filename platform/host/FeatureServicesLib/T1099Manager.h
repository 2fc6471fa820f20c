#pragma once

// The host's 1099 categories: one a box of the 1099 forms, with its reporting threshold and the accounts whose payments
// go into the box; and what the host tells the 1099 wizard about the company's vendors and accounts.

#include "platform/host/EditListLib/Criteria.h"
#include "platform/host/UtilitiesLib/Money.h"

#include <cstdint>
#include <map>
#include <string>

struct T1099CategoryTag
{
    static constexpr std::size_t kBoxNameWidth = 40;

    std::uint16_t id;
    char boxName[kBoxNameWidth + 1];
    BalType threshold; // its marker byte is a space after a read; '0' marks a threshold to be written afresh
    EdListCritTag accounts;
    struct
    {
        BitMapTag* bits; // the accounts of the selection, by record number; the host's
    } accountBits;
    std::int16_t trailing;
};

// The list of categories is read into the manager, changed there and written back whole; nothing reaches the company
// until m_WriteCategoryList.
class T1099ManagerType
{
public:
    static T1099ManagerType* GetManager();

    void m_ReadCategoryList(int reserved);
    int m_GetNumCategories(int reserved) const;
    // Fills the record of the category at that place; the selection handle and the bit map stay the manager's, good
    // until the list is read again. Does nothing for a place beyond the end.
    void m_GetCategory(T1099CategoryTag* record, int index) const;
    // Takes the record's box, threshold and selection; a selection of kind None clears the category's accounts.
    void m_SetCategory(const T1099CategoryTag* record, int index);
    void m_WriteCategoryList();
};

// The record numbers of the accounts that the wizard considers (the keys; the values are the host's), the narrower set
// when `filtered`.
void Morv1099GetFilteredAccounts(bool filtered, std::map<int, int>& accounts);
// Whether the company has paid the vendor this year.
bool GetIsVendorPaid(int vendor);
// The names of the accounts from which the vendor has been paid, as the wizard lists them.
std::string AccountsUsedToPayVendor(int vendor);

// The form of 1099 that the wizard works on.
enum class Form1099TypeTag : int
{
    Misc = 0,
    Nec = 1,
};

// Where the wizard starts, and for which form.
int WhichScreenToLaunch();
Form1099TypeTag Get1099WizardFlow();
// Lets go of the vendor data that the wizard had the host keep, and ends the wizard.
void ReleaseVendorData();
void Close1099Wizard(bool saved);
