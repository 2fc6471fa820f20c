#include "platform/host/ListsLib/CName.h"

#include "standin/control/Calls.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using standin::NameRecord;

namespace {

// A text that the bridge can set, and the most characters that it holds.
struct TextField
{
    const char* setter;
    std::string NameRecord::*member;
    std::size_t width;
};

constexpr TextField kCompanyName{"CName::SetCompanyName", &NameRecord::companyName, 41};
constexpr TextField kTel1{"CName::SetTel1", &NameRecord::phone, 21};
constexpr TextField kTel2{"CName::SetTel2", &NameRecord::otherPhone, 21};
constexpr TextField kFax{"CName::SetFax", &NameRecord::fax, 21};
constexpr TextField kFirst{"CName::SetFirst", &NameRecord::firstName, 25};
constexpr TextField kMi{"CName::SetMi", &NameRecord::middleInitial, 5};
constexpr TextField kLast{"CName::SetLast", &NameRecord::lastName, 25};
constexpr TextField kContact1{"CName::SetContact1", &NameRecord::contact, 41};
constexpr TextField kEmail{"CName::SetEmail", &NameRecord::email, 1023};
constexpr TextField kWholeAddr{"CName::SetWholeAddr", &NameRecord::address, 255};
constexpr TextField kWholeShipTo{"CName::SetWholeShipTo", &NameRecord::shippingAddress, 255};
constexpr TextField kNoteOrAccNum{"CName::SetNoteOrAccNum", &NameRecord::accountNumber, 99};
constexpr TextField kTaxID{"CName::SetTaxID", &NameRecord::taxId, 15};
constexpr TextField kNameOnCheck{"CName::SetNameOnCheck", &NameRecord::nameOnCheck, 41};

const NameRecord& Shown(const CName& name)
{
    return standin::RecordOf<NameRecord>(name);
}

template <class Field>
HRESULT Change(CName& name, Field NameRecord::*member, Field value)
{
    NameRecord* draft = standin::DraftOf<NameRecord>(name);
    if (!draft)
        return E_FAIL;
    draft->*member = std::move(value);
    return S_OK;
}

HRESULT SetText(CName& name, const TextField& field, const char* text)
{
    if (standin::Fails(field.setter, name.GetRecNum(), text))
        return E_FAIL;
    if (!text || std::strlen(text) > field.width)
        return E_INVALIDARG;
    return Change(name, field.member, std::string(text));
}

} // namespace

NameType CName::GetType() const
{
    return IsValid() ? Shown(*this).type : NameType::None;
}

const char* CName::GetCompanyName() const
{
    return Shown(*this).companyName.c_str();
}

const char* CName::GetSalutation() const
{
    return Shown(*this).salutation.c_str();
}

const char* CName::GetFirst() const
{
    return Shown(*this).firstName.c_str();
}

const char* CName::GetMi() const
{
    return Shown(*this).middleInitial.c_str();
}

const char* CName::GetLast() const
{
    return Shown(*this).lastName.c_str();
}

const char* CName::GetTel1() const
{
    return Shown(*this).phone.c_str();
}

const char* CName::GetTel2() const
{
    return Shown(*this).otherPhone.c_str();
}

const char* CName::GetContact1() const
{
    return Shown(*this).contact.c_str();
}

const char* CName::GetContact2() const
{
    return Shown(*this).otherContact.c_str();
}

const char* CName::GetEmail() const
{
    return Shown(*this).email.c_str();
}

const char* CName::GetWholeAddr() const
{
    return Shown(*this).address.c_str();
}

const char* CName::GetCity(char* buffer) const
{
    const std::string& city = Shown(*this).city;
    if (!buffer)
        return city.c_str();
    const std::size_t length = std::min(city.size(), kCitySize - 1);
    city.copy(buffer, length);
    buffer[length] = '\0';
    return buffer;
}

const char* CName::GetZip() const
{
    return Shown(*this).zip.c_str();
}

const char* CName::GetShippingAddress() const
{
    return Shown(*this).shippingAddress.c_str();
}

const char* CName::GetNoteOrAccNum() const
{
    return Shown(*this).accountNumber.c_str();
}

const char* CName::GetTaxID() const
{
    return Shown(*this).taxId.c_str();
}

const char* CName::GetNameOnCheck() const
{
    return Shown(*this).nameOnCheck.c_str();
}

Util::TString CName::GetAddr(int line) const
{
    std::string_view rest = Shown(*this).address;
    for (; line > 0; --line)
    {
        const std::size_t end = rest.find('\n');
        if (end == rest.npos)
            return {};
        rest.remove_prefix(end + 1);
    }
    return std::string(rest.substr(0, rest.find('\n')));
}

BalType CName::GetEndingBal() const
{
    return Shown(*this).balance;
}

CTerms CName::GetTerms() const
{
    return CTerms(Shown(*this).terms);
}

CCurrency CName::GetCurrency() const
{
    return CCurrency(Shown(*this).currency);
}

CVendorType CName::GetVendType() const
{
    return CVendorType(Shown(*this).vendorType);
}

bool CName::GetIs1099Vendor() const
{
    return Shown(*this).is1099;
}

LONG CName::GetTimeStamp() const
{
    const EdListEntry* entry = EdListEntry::Of(*this);
    return entry ? entry->timeStamp : 0;
}

HRESULT CName::SetIs1099Vendor(bool is1099, const CBFunctor0&)
{
    if (standin::Fails("CName::SetIs1099Vendor", GetRecNum(), is1099))
        return E_FAIL;
    return Change(*this, &NameRecord::is1099, is1099);
}

HRESULT CName::SetType(NameType type)
{
    if (standin::Fails("CName::SetType", GetRecNum(), type))
        return E_FAIL;
    return Change(*this, &NameRecord::type, type);
}

void CName::InitializeListData()
{
    standin::Note("CName::InitializeListData", GetRecNum());
}

// A tax id is empty, or nine digits with any dashes between them.
HRESULT CName::ValidateTaxID(const char* taxId) const
{
    constexpr std::size_t kDigits = 9;
    std::string digits = taxId ? taxId : "";
    const bool blank = digits.empty();
    std::erase(digits, '-');
    const bool sound = blank || (digits.size() == kDigits && digits.find_first_not_of("0123456789") == digits.npos);
    return standin::Ask("CName::ValidateTaxID", GetRecNum(), taxId).Or(sound ? S_OK : E_INVALIDARG, E_FAIL);
}

// Record 0 stands for no type, which a vendor may have.
HRESULT CName::ValidateVendType(const CVendorType& type) const
{
    const bool sound = GetType() == NameType::Vendor && (type.IsValid() || type.GetRecNum() == 0);
    return standin::Ask("CName::ValidateVendType", GetRecNum(), type.GetRecNum())
        .Or(sound ? S_OK : E_INVALIDARG, E_FAIL);
}

HRESULT CName::SetCompanyName(const char* text, const CBFunctor0&)
{
    return SetText(*this, kCompanyName, text);
}

HRESULT CName::SetTel1(const char* text, const CBFunctor0&)
{
    return SetText(*this, kTel1, text);
}

HRESULT CName::SetTel2(const char* text, const CBFunctor0&)
{
    return SetText(*this, kTel2, text);
}

HRESULT CName::SetFax(const char* text, const CBFunctor0&)
{
    return SetText(*this, kFax, text);
}

HRESULT CName::SetFirst(const char* text, const CBFunctor0&)
{
    return SetText(*this, kFirst, text);
}

HRESULT CName::SetMi(const char* text, const CBFunctor0&)
{
    return SetText(*this, kMi, text);
}

HRESULT CName::SetLast(const char* text, const CBFunctor0&)
{
    return SetText(*this, kLast, text);
}

HRESULT CName::SetContact1(const char* text, const CBFunctor0&)
{
    return SetText(*this, kContact1, text);
}

HRESULT CName::SetBalDate(const DateType32& date, const CBFunctor0&)
{
    if (standin::Fails("CName::SetBalDate", GetRecNum(), date.GetMonth(), date.GetDay(), date.GetFullYear()))
        return E_FAIL;
    return Change(*this, &NameRecord::balanceDate, date);
}

HRESULT CName::NewBal(const BalType& balance, const CBFunctor0&)
{
    if (standin::Fails("CName::NewBal", GetRecNum(), balance.value.GetUnits()))
        return E_FAIL;
    return Change(*this, &NameRecord::newBalance, std::optional(balance));
}

HRESULT CName::SetEmail(const char* text, const CBFunctor0&)
{
    return SetText(*this, kEmail, text);
}

HRESULT CName::SetWholeAddr(const char* text, const CBFunctor0&)
{
    return SetText(*this, kWholeAddr, text);
}

HRESULT CName::SetWholeShipTo(const char* text, const CBFunctor0&)
{
    return SetText(*this, kWholeShipTo, text);
}

HRESULT CName::SetNoteOrAccNum(const char* text, const CBFunctor0&)
{
    return SetText(*this, kNoteOrAccNum, text);
}

HRESULT CName::SetTaxID(const char* text, const CBFunctor0&)
{
    return SetText(*this, kTaxID, text);
}

HRESULT CName::SetNameOnCheck(const char* text, const CBFunctor0&)
{
    return SetText(*this, kNameOnCheck, text);
}

HRESULT CName::SetVendType(const CVendorType& type, const CBFunctor0&)
{
    if (standin::Fails("CName::SetVendType", GetRecNum(), type.GetRecNum()))
        return E_FAIL;
    return Change(*this, &NameRecord::vendorType, type.GetRecNum());
}

// A name merges only into another of its own type; the host explains a refusal by its code.
int CName::CanMerge(const CName& into, HRESULT* code) const
{
    const bool sound = IsValid() && into.IsValid() && into.GetRecNum() != GetRecNum() && into.GetType() == GetType();
    const standin::Reply reply = standin::Ask("CName::CanMerge", GetRecNum(), into.GetRecNum());
    const int refused = reply.Or(sound ? 0 : 1, 1);
    if (code)
        *code = reply.Output<HRESULT>(1, refused ? standin::kMergeRefused : S_OK);
    return refused;
}

bool CName::GetErrorStringForResult(HRESULT code, char* text, const char*, short* helpTopic) const
{
    const standin::Reply reply = standin::Ask("CName::GetErrorStringForResult", GetRecNum(), code);
    const bool known = code == standin::kMergeRefused;
    if (!reply.Or(known, false))
        return false;
    const std::string reason = reply.Output<std::string>(1, known ? standin::kMergeRefusedText : "");
    std::snprintf(text, kMergeErrorSize, "%s", reason.c_str());
    if (helpTopic)
        *helpTopic = 0;
    return true;
}

bool CName::LockAndChangeAttachmentStatus(bool attached)
{
    if (standin::Fails("CName::LockAndChangeAttachmentStatus", GetRecNum(), attached) ||
        !standin::ListStore::Of(kList).Find(GetRecNum()) ||
        standin::IsLockedByOtherUser(standin::ElementLock(kList, GetRecNum())))
        return false;
    standin::EditInList<NameRecord>(GetRecNum(), [&](NameRecord& name) { name.hasAttachments = attached; });
    return true;
}

HRESULT CName::ValidateName(const char* name) const
{
    const bool sound = name && *name && std::strlen(name) <= kNameWidth;
    return standin::Ask("CName::ValidateName", GetRecNum(), name).Or(sound ? S_OK : E_INVALIDARG, E_FAIL);
}

HRESULT CName::SetName(const char* name, const CBFunctor0&)
{
    if (standin::Fails("CName::SetName", GetRecNum(), name))
        return E_FAIL;
    if (FAILED(ValidateName(name)))
        return E_INVALIDARG;
    return Change(*this, &NameRecord::name, std::string(name));
}

HRESULT CName::ValidateCompanyName(const char* text) const
{
    const bool sound = text && std::strlen(text) <= kCompanyName.width;
    return standin::Ask("CName::ValidateCompanyName", GetRecNum(), text).Or(sound ? S_OK : E_INVALIDARG, E_FAIL);
}

HRESULT CName::SetAddr(int line, const char* text, const CBFunctor0&)
{
    constexpr std::size_t kLineWidth = 41;
    if (standin::Fails("CName::SetAddr", GetRecNum(), line, text))
        return E_FAIL;
    if (line < 0 || line >= kAddressLines || !text || std::strlen(text) > kLineWidth)
        return E_INVALIDARG;
    std::vector<std::string> lines(kAddressLines);
    for (int index = 0; index < kAddressLines; ++index)
        lines[index] = GetAddr(index).c_str();
    lines[line] = text;
    std::string address = lines.front();
    for (int index = 1; index < kAddressLines; ++index)
        address += "\n" + lines[index];
    return Change(*this, &NameRecord::address, std::move(address));
}

const char* CName::GetLabelDataForId(int labelId) const
{
    const auto& labels = Shown(*this).labels;
    const auto found = labels.find(labelId);
    return found == labels.end() ? "" : found->second.c_str();
}

HRESULT CName::SetLabelDataForId(int labelId, const char* text, const CBFunctor0&)
{
    constexpr std::size_t kLabelWidth = 1023;
    if (standin::Fails("CName::SetLabelDataForId", GetRecNum(), labelId, text))
        return E_FAIL;
    if (!text || std::strlen(text) > kLabelWidth)
        return E_INVALIDARG;
    NameRecord* draft = standin::DraftOf<NameRecord>(*this);
    if (!draft)
        return E_FAIL;
    draft->labels[labelId] = text;
    return S_OK;
}

bool CName::GetHasNotes() const
{
    return Shown(*this).hasNotes;
}

void CName::SetHasNotes(bool hasNotes)
{
    standin::Note("CName::SetHasNotes", GetRecNum(), hasNotes);
    Change(*this, &NameRecord::hasNotes, hasNotes);
}

bool FindDuplicateName(const CName& candidate, CName& existing, const char* name)
{
    if (standin::Fails("FindDuplicateName", candidate.GetRecNum(), name) || !name)
        return false;
    const int found = standin::FindInList(EdListTypeType::Names, name);
    existing.SetRecNum(found != candidate.GetRecNum() ? found : 0);
    return existing.GetRecNum() != 0;
}
