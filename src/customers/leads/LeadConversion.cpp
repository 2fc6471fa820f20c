// A lead becomes a customer of the host's name list: a duplicate check, a quick add of the name, then the lead's
// company, contact fields, address lines and notes written into the new record. The window learns the outcome through
// the command's event arguments.

#include "platform/host/AppServicesLib/ListRights.h"
#include "platform/host/AppServicesLib/System.h"
#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "platform/host/CustomerNotesLib/DBCustomerNotes.h"
#include "platform/host/DatabaseLib/TransactionManager.h"
#include "platform/host/EditListLib/Instances.h"
#include "platform/host/EditListLib/QuickAdd.h"
#include "platform/host/FormsLib/WaitCursor.h"
#include "platform/host/ListsLib/CName.h"
#include "src/foundation/Text.h"
#include "src/foundation/WriteLock.h"
#include "tessara/customers.h"

#include <memory>
#include <vector>

namespace {

// The outcomes that the window tells apart.
enum class ConversionError : int
{
    // These numbers go to the window as plain integers through SetErrorType, so a value must not
    // be changed or reused on this side alone.
    None = 0,
    Duplicate = 1,
    QuickAddFailed = 2,
    NotPermitted = 3,
    DuplicateMarkedForDeletion = 4,
};

// The name of a new record that is not stored yet.
constexpr int kNewRecord = 0x7FFFFFFE;
// The quick add takes 209 characters of the name; the record's own fields hold 41.
constexpr std::size_t kQuickAddNameWidth = 209;
// Applies to the name, the company and each address line. The contact fields written by label id
// are passed on uncut.
constexpr std::size_t kRecordTextWidth = 41;
constexpr int kNoteFromLead = 2;

// Holds its own copies of the model's texts, so once ReadLead has returned, the conversion no
// longer depends on the model.
struct Lead
{
    Util::TString name, salutation, contact, altContact, companyName, firstName, lastName, middleName, phone, altPhone,
        email, fax, twitterId, mobile, other1, other2, other3, skypeId, ccEmail, website, facebook, linkedIn, homeFax,
        city;
    Util::TString addressLines[CName::kAddressLines];
    std::vector<Util::TString> notes;
};

// The model's texts, in the order in which the window is asked for them.
struct ModelField
{
    // Pairs a getter of the model with the member that receives its text, so that ReadLead can
    // copy them all in one loop.
    const wchar_t* (ConvertedLeadModel::*getter)() const;
    Util::TString Lead::*member;
};

// A further text of the model needs a member in Lead and a row here; the reading loop stays as it
// is.
constexpr ModelField kModelFields[] = {
    {&ConvertedLeadModel::GetName, &Lead::name},
    {&ConvertedLeadModel::GetSalutation, &Lead::salutation},
    {&ConvertedLeadModel::GetContact, &Lead::contact},
    {&ConvertedLeadModel::GetAltContact, &Lead::altContact},
    {&ConvertedLeadModel::GetCompanyName, &Lead::companyName},
    {&ConvertedLeadModel::GetFirstName, &Lead::firstName},
    {&ConvertedLeadModel::GetLastName, &Lead::lastName},
    {&ConvertedLeadModel::GetMiddleName, &Lead::middleName},
    {&ConvertedLeadModel::GetPhone, &Lead::phone},
    {&ConvertedLeadModel::GetAltPhone, &Lead::altPhone},
    {&ConvertedLeadModel::GetEmail, &Lead::email},
    {&ConvertedLeadModel::GetFax, &Lead::fax},
    {&ConvertedLeadModel::GetTwitterID, &Lead::twitterId},
    {&ConvertedLeadModel::GetMobile, &Lead::mobile},
    {&ConvertedLeadModel::GetOther1, &Lead::other1},
    {&ConvertedLeadModel::GetOther2, &Lead::other2},
    {&ConvertedLeadModel::GetOther3, &Lead::other3},
    {&ConvertedLeadModel::GetSkypeID, &Lead::skypeId},
    {&ConvertedLeadModel::GetCCEmail, &Lead::ccEmail},
    {&ConvertedLeadModel::GetWebsite, &Lead::website},
    {&ConvertedLeadModel::GetFaceBook, &Lead::facebook},
    {&ConvertedLeadModel::GetLinkedIn, &Lead::linkedIn},
    {&ConvertedLeadModel::GetHomeFax, &Lead::homeFax},
};

struct AddressField
{
    const wchar_t* (ConvertedLeadModel::*getter)() const;
    // Indexes Lead::addressLines, so it counts from 0 and must stay below CName::kAddressLines.
    int line;
};

constexpr AddressField kAddressFields[] = {
    {&ConvertedLeadModel::GetAddrLine1, 0}, {&ConvertedLeadModel::GetAddrLine2, 1},
    {&ConvertedLeadModel::GetAddrLine3, 2}, {&ConvertedLeadModel::GetAddrLine4, 3},
    {&ConvertedLeadModel::GetAddrLine5, 4},
};

// The contact fields that reach the customer, by the host's label ids, in the order in which they are written.
struct LabelField
{
    // Names the member, not its text, so one constant table serves every lead.
    Util::TString Lead::*member;
    int labelId;
};

constexpr LabelField kLabelFields[] = {
    {&Lead::email, 9},     {&Lead::twitterId, 16}, {&Lead::altPhone, 3}, {&Lead::phone, 1},    {&Lead::fax, 5},
    {&Lead::ccEmail, 10},  {&Lead::homeFax, 8},    {&Lead::mobile, 4},   {&Lead::skypeId, 21}, {&Lead::facebook, 15},
    {&Lead::linkedIn, 14}, {&Lead::website, 13},   {&Lead::other1, 22},  {&Lead::other2, 23},  {&Lead::other3, 24},
};

// Indexed by a view's distance from kCustomersView, so the order has to follow the host's views: a
// distance of 0 gives "Customer", of 1 "Vendor", of 3 "Other".
constexpr const char* kKindWords[] = {"Customer", "Vendor", "Employee", "Other"};

Util::TString FromModel(const wchar_t* text)
{
    return Util::TString(ToNarrow(text).c_str());
}

// Every text is fetched here in one pass, before anything is checked or added. The address lines
// go by the index in their table, and the notes keep the model's order.
Lead ReadLead(const ConvertedLeadModel& model)
{
    Lead lead;
    for (const ModelField& field : kModelFields)
        lead.*field.member = FromModel((model.*field.getter)());
    for (const AddressField& field : kAddressFields)
        lead.addressLines[field.line] = FromModel((model.*field.getter)());
    lead.city = FromModel(model.GetCity());
    const int notes = model.GetNotesCount();
    for (int index = 0; index < notes; ++index)
        lead.notes.push_back(FromModel(model.GetNotes(index)));
    return lead;
}

// A shorter text comes back whole. A name of 50 characters reaches the quick add uncut, while the
// record's name field gets its first 41.
std::string Cut(const Util::TString& text, std::size_t width)
{
    return std::string(std::string_view(text).substr(0, width));
}

// The name's kind as the window shows it; empty for a view that has none.
const char* KindWord(EdListView view)
{
    // Checked before the table is read, since a view outside the range would index past its ends.
    const bool known = view >= kCustomersView && view <= kOtherNamesView;
    return known ? kKindWords[view - kCustomersView] : "";
}

// True when at least one note reached the customer.
bool AddNotes(int recNum, const std::vector<Util::TString>& notes)
{
    // Without notes no transaction is opened. When the transaction does not start, the function
    // leaves before the ending below is set up, so an end never runs without its begin.
    if (notes.empty() || TransactionManager::BeginTransaction() != 0)
        return false;
    const ScopeExit end([] { TransactionManager::EndTransaction(); });
    bool added = false;
    // The |= evaluates its right side each time, so every note is tried, whether or not an earlier
    // one succeeded. The index is passed as the note's number, and the last argument is 1 for the
    // first note alone: three notes get 1, 0 and 0.
    for (std::size_t index = 0; index < notes.size(); ++index)
        added |= DBCustomerNotes::DBCustomerNotesMgmt::Add(recNum, notes[index].c_str(), static_cast<int>(index),
                                                           kNoteFromLead, index == 0 ? 1 : 0)
                     .Succeeded();
    return added;
}

// Only sets the fields; the caller must hold the customer's write lock and write the record
// afterwards. A name or company that the host's validation refuses is skipped and the other fields
// are still set, so the record keeps the name that the quick add gave it.
void WriteLeadFields(CName& customer, const Lead& lead)
{
    const CBFunctor0 unchanged;
    const std::string name = Cut(lead.name, kRecordTextWidth);
    if (customer.ValidateName(name.c_str()) >= 0)
        customer.SetName(name.c_str(), unchanged);
    // An empty contact field is skipped, which leaves the record's own value; the address lines
    // further down are set even when they are empty.
    for (const LabelField& field : kLabelFields)
        if (!(lead.*field.member).IsEmpty())
            customer.SetLabelDataForId(field.labelId, (lead.*field.member).c_str(), unchanged);
    const std::string company = Cut(lead.companyName, kRecordTextWidth);
    if (customer.ValidateCompanyName(company.c_str()) >= 0)
        customer.SetCompanyName(company.c_str(), unchanged);
    for (int line = 0; line < CName::kAddressLines; ++line)
        customer.SetAddr(line, Cut(lead.addressLines[line], kRecordTextWidth).c_str(), unchanged);
}

// Sets recNum only after the lead's fields were written, so the caller has to start it at 0. The
// error word is filled for duplicates and empty in all other outcomes. The checks run before the
// quick add, so a refusal leaves the name list without a new entry.
ConversionError AddCustomerFromLead(const Lead& lead, int& recNum, Util::TString& errorWord)
{
    errorWord = "";
    EdListTag* const names = GetNameListPtr();
    // Owned here, so each early return below frees the element.
    const std::unique_ptr<CAbstractEdListElement> element(EdListInstantiateEditClass(names, 0));
    // Other users may have changed the names, so the list is refreshed before the duplicate check
    // and the add rely on it.
    if (MultiUserMode())
        EdListRefreshList(names, TimeStampType::Names);
    // Has to come before the permission check, which dereferences the element.
    if (!element)
        return ConversionError::QuickAddFailed;
    if (!ListPermissionAvailable(names->type, kCustomersView, ListAction::Create, *element, true, 0))
        return ConversionError::NotPermitted;

    const std::string name = Cut(lead.name, kQuickAddNameWidth);
    // Stands for the customer to be, under the number of an unstored record, so that the search
    // has something to compare with. The record found comes back in the second object, which
    // starts as record 0.
    const CName candidate(kNewRecord, FeatureType::Read);
    CName existing(0, FeatureType::Read);
    if (FindDuplicateName(candidate, existing, name.c_str()))
    {
        // Set for both kinds of duplicate, so the window can say whether the name belongs to a
        // customer, vendor, employee or other name.
        errorWord = KindWord(existing.GetView());
        return existing.GetMarkedForDeletion() ? ConversionError::DuplicateMarkedForDeletion
                                               : ConversionError::Duplicate;
    }

    EdListAddNewMiscData misc{};
    const bool severalViews = names->viewCount > 1;
    // Every answer but kQuickAddAdded counts as a failure, and none of the lead's other data is
    // written then.
    if (EdListQuickAddItem(element.get(), names, kCustomersView, name.c_str(), 0, severalViews, severalViews, &misc) !=
        kQuickAddAdded)
        return ConversionError::QuickAddFailed;

    // The name alone is added when the new record cannot be locked; the window then has no record to open.
    CName customer(element->GetRecNum(), FeatureType::Read);
    // Held until the function returns, so it covers the fields, the notes and the final write.
    const WriteLock<CName> lock = TakeWriteLock(customer);
    if (!lock)
        return ConversionError::None;
    WriteLeadFields(customer, lead);
    recNum = customer.GetRecNum();
    // The notes are stored under the record's number, so they can only follow the quick add. The
    // flag is set before the write below so that it is stored with the other fields, and it stays
    // off when no note was accepted.
    customer.SetHasNotes(AddNotes(recNum, lead.notes));
    customer.WriteToDisk(kWriteAndCommit);
    return ConversionError::None;
}

// Has the host show the customer again, under the customer's write lock; without the lock nothing changes.
void MarkCustomerChanged(int recNum)
{
    CName customer(recNum, FeatureType::Read);
    const WriteLock<CName> lock = TakeWriteLock(customer);
    if (!lock)
        return;
    // A record without a header in the list is not flagged, but it is still written.
    if (EdListElementHeader* header = EdListGetElementHeader(customer.GetList(), recNum))
        header->flags |= EdListElementHeader::kChangedForDisplay;
    customer.WriteToDisk(kWriteAndCommit);
}

} // namespace

// The handler that LaunchLeadCenter registers for the convert command. Both pointers are used
// without a test, so they must not be null. An error of None with record number 0 means that the
// name was added but its record could not be locked for the other fields.
TESSARA_EXPORT void OnConvertLead(ConvertedLeadModel* model, ConvertCustomerCommandEventArgs* outcome)
{
    const WaitCursor waiting;
    const Lead lead = ReadLead(*model);
    int recNum = 0;
    Util::TString errorWord;
    const ConversionError error = AddCustomerFromLead(lead, recNum, errorWord);
    outcome->SetRecNum(recNum);
    outcome->SetErrorType(static_cast<int>(error));
    outcome->SetErrorParam(ToBstr(errorWord).Get());
}

TESSARA_EXPORT void LaunchCustomerCenterAfterConvert(int recNum)
{
    // OnConvertLead reports 0 when there is no record to open, and such a number ends here.
    if (recNum <= 0)
        return;
    const CName customer(recNum, FeatureType::Read);
    CArguments arguments;
    arguments.PutEdListElem("Name", customer);
    ExecuteCommand(CCommandAndArgs("morvw:customer_domain", arguments));
}

TESSARA_EXPORT void RefreshCustomerContact(int recNum)
{
    if (recNum > 0)
        MarkCustomerChanged(recNum);
}

// Has the customer shown again only when the contact's name differs from the stored one. With
// which as "2" and a second contact "Sales", the name "Sales" changes nothing, while "Sales desk"
// marks the record. Anything other than "2" compares with the first contact.
TESSARA_EXPORT void RefreshCustomerCenter(const char* contactName, const char* which, int recNum)
{
    if (recNum <= 0)
        return;
    const CName customer(recNum, FeatureType::Read);
    const char* const current = EqualsExactly(which, "2") ? customer.GetContact2() : customer.GetContact1();
    if (!EqualsExactly(current, contactName))
        MarkCustomerChanged(recNum);
}
