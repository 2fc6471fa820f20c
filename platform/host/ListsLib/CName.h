#pragma once

#include "platform/host/ListsLib/CCurrency.h"
#include "platform/host/ListsLib/CTerms.h"
#include "platform/host/ListsLib/CVendorType.h"
#include "platform/host/ToolsLib/Date.h"
#include "platform/host/UtilitiesLib/Money.h"

// One less than the view that holds the names of that type.
enum class NameType : short
{
    None = -1,
    Customer = 0,
    Vendor = 1,
    Employee = 2,
    Other = 3,
};

// A customer or job, a vendor, an employee or another name.
class CName : public CEdListElement<CName, EdListTypeType::Names>
{
public:
    static constexpr int kAddressLines = 5;

    using CEdListElement::CEdListElement;

    NameType GetType() const;
    const char* GetCompanyName() const;
    const char* GetSalutation() const;
    const char* GetFirst() const;
    const char* GetMi() const;
    const char* GetLast() const;

    const char* GetTel1() const;
    const char* GetTel2() const;
    const char* GetContact1() const;
    const char* GetContact2() const;
    const char* GetEmail() const;
    // The billing address: one of its lines, counted from 0, or all of them with line feeds between.
    Util::TString GetAddr(int line) const;
    const char* GetWholeAddr() const;
    const char* GetZip() const;
    // The billing address's city, copied into the buffer (of kCitySize) when one is given.
    static constexpr std::size_t kCitySize = 32;
    const char* GetCity(char* buffer = nullptr) const;
    const char* GetShippingAddress() const;

    BalType GetEndingBal() const;
    CTerms GetTerms() const;
    CCurrency GetCurrency() const;
    const char* GetNoteOrAccNum() const;
    const char* GetTaxID() const;
    const char* GetNameOnCheck() const;
    CVendorType GetVendType() const;
    bool GetIs1099Vendor() const;
    // Changes whenever the record is stored.
    LONG GetTimeStamp() const;

    // The checks and setters answer below 0 for a value that they refuse, such as one too long for its field.
    HRESULT ValidateTaxID(const char* taxId) const;
    HRESULT ValidateVendType(const CVendorType& type) const;
    HRESULT SetCompanyName(const char* text, const CBFunctor0& changed);
    HRESULT SetTel1(const char* text, const CBFunctor0& changed);
    HRESULT SetTel2(const char* text, const CBFunctor0& changed);
    HRESULT SetFax(const char* text, const CBFunctor0& changed);
    HRESULT SetFirst(const char* text, const CBFunctor0& changed);
    HRESULT SetMi(const char* text, const CBFunctor0& changed);
    HRESULT SetLast(const char* text, const CBFunctor0& changed);
    HRESULT SetContact1(const char* text, const CBFunctor0& changed);
    // The balance that the name opens with, as of the balance date; storing the record posts it.
    HRESULT SetBalDate(const DateType32& date, const CBFunctor0& changed);
    HRESULT NewBal(const BalType& balance, const CBFunctor0& changed);
    HRESULT SetEmail(const char* text, const CBFunctor0& changed);
    HRESULT SetWholeAddr(const char* text, const CBFunctor0& changed);
    HRESULT SetWholeShipTo(const char* text, const CBFunctor0& changed);
    HRESULT SetNoteOrAccNum(const char* text, const CBFunctor0& changed);
    HRESULT SetTaxID(const char* text, const CBFunctor0& changed);
    HRESULT SetNameOnCheck(const char* text, const CBFunctor0& changed);
    HRESULT SetVendType(const CVendorType& type, const CBFunctor0& changed);
    HRESULT SetIs1099Vendor(bool is1099, const CBFunctor0& changed);
    // Before a record opened for editing is changed: the type of name it is, then its fields read for editing.
    HRESULT SetType(NameType type);
    void InitializeListData();

    // The name itself, at most kNameWidth characters.
    static constexpr std::size_t kNameWidth = 41;
    HRESULT ValidateName(const char* name) const;
    HRESULT SetName(const char* name, const CBFunctor0& changed);
    HRESULT ValidateCompanyName(const char* text) const;
    // One line of the billing address, counted from 0.
    HRESULT SetAddr(int line, const char* text, const CBFunctor0& changed);
    // The contact fields that the user labels: phones, faxes, e-mail, web and social addresses, by the label's id.
    const char* GetLabelDataForId(int labelId) const;
    HRESULT SetLabelDataForId(int labelId, const char* text, const CBFunctor0& changed);
    bool GetHasNotes() const;
    void SetHasNotes(bool hasNotes);

    // Whether this name may be merged into the other: 1 refuses, with the reason's code in `code`.
    int CanMerge(const CName& into, HRESULT* code) const;
    // The text that explains a refused merge, in a buffer of kMergeErrorSize. False when the code has none.
    static constexpr std::size_t kMergeErrorSize = 512;
    bool GetErrorStringForResult(HRESULT code, char* text, const char* helpId, short* helpTopic) const;

    // Marks the name as having documents attached, or none, under a lock of its own.
    bool LockAndChangeAttachmentStatus(bool attached);
};

// Whether another name of the list, of any type, already has that name, whatever its case. `existing` is then pointed
// at it; `candidate` is the record that would take the name, which does not count.
bool FindDuplicateName(const CName& candidate, CName& existing, const char* name);
