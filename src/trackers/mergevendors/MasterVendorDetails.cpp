// The master vendor's details as the user edited them in the merge-vendors window: compared with the company file,
// saved into it, and a typed tax id judged by the host.

#include "platform/host/ListsLib/CName.h"
#include "platform/host/ListsLib/StringToMorvTypeConverter.h"
#include "platform/host/UtilitiesLib/StringFunctions.h"
#include "src/foundation/ComCall.h"
#include "src/foundation/Guard.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/WriteLock.h"
#include "src/foundation/xml/XmlReader.h"
#include "tessara/trackers.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// A text field of the vendor that the window may edit. The width counts the terminator of the host's buffer: a value
// that does not fit is never equal to the stored one and is never stored.
struct VendorField
{
    const char* key;
    std::size_t width;
    const char* (CName::*stored)() const;
    HRESULT (CName::*store)(const char*, const CBFunctor0&);
};

constexpr VendorField kTextFields[] = {
    {"CompanyName", 42, &CName::GetCompanyName, &CName::SetCompanyName},
    {"NameOnCheck", 42, &CName::GetNameOnCheck, &CName::SetNameOnCheck},
    {"BilledFrom", 256, &CName::GetWholeAddr, &CName::SetWholeAddr},
    {"AccountNo", 100, &CName::GetNoteOrAccNum, &CName::SetNoteOrAccNum},
    {"VendorTaxID", 16, &CName::GetTaxID, &CName::SetTaxID},
    {"MainPhone", 22, &CName::GetTel1, &CName::SetTel1},
    {"EmailID", 1024, &CName::GetEmail, &CName::SetEmail},
    {"ShippedFrom", 256, &CName::GetShippingAddress, &CName::SetWholeShipTo},
};

// The vendor type comes as its path, parents first; only its last name is compared.
constexpr const char* kVendorTypeKey = "SelectedComboItemVendorType";
constexpr std::size_t kVendorTypeWidth = 256;
constexpr std::size_t kTaxIdWidth = 16;

std::optional<std::string> Fitting(std::string value, std::size_t width)
{
    if (value.size() >= width)
        return std::nullopt;
    return value;
}

bool IsKey(const std::string& name, const char* key)
{
    return Util::CompareStrings(name.c_str(), key, Util::CaseInsensitive) == 0;
}

const VendorField* TextFieldNamed(const std::string& name)
{
    for (const VendorField& field : kTextFields)
        if (IsKey(name, field.key))
            return &field;
    return nullptr;
}

// The last of the names between colons; empty when there is none.
std::string LastTypeName(const std::string& path)
{
    std::string last;
    std::size_t start = 0;
    while (start <= path.size())
    {
        const std::size_t end = std::min(path.find(':', start), path.size());
        if (end > start)
            last = path.substr(start, end - start);
        start = end + 1;
    }
    return last;
}

std::string StoredTypeName(const CName& vendor)
{
    return vendor.GetVendType().GetName();
}

// What the window sent: the master's record number, then one child a field.
struct MasterDetails
{
    enum class State
    {
        LookupFailed,
        Absent, // no details element, no record number, or a negative one
        Found,
    };

    State state = State::Absent;
    int recNum = -1;
    std::vector<std::pair<std::string, std::string>> fields; // name and text, in document order
};

// The window's text is read in the system code page. A text that does not load is searched all the same, and holds no
// details.
MasterDetails ReadMasterDetails(const char* text)
{
    MasterDetails details;
    const XmlDocument document(Util::MSXML_XML::CreateDOMDocumentPtr());
    if (!document)
        throw _com_error(E_OUTOFMEMORY);
    VARIANT_BOOL loaded = VARIANT_FALSE;
    document->loadXML(ToSystemBstr(text).Get(), &loaded);
    XmlNodeList found;
    if (FAILED(document->getElementsByTagName(L"MasterVendorDetails", found.Put())))
    {
        details.state = MasterDetails::State::LookupFailed;
        return details;
    }
    const std::vector<XmlNode> elements = found ? NodesOf(found) : std::vector<XmlNode>();
    if (elements.empty() || !elements.front())
        return details;
    const std::vector<XmlNode> children = ChildrenOf(elements.front());
    if (children.empty() || !children.front())
        return details;
    details.recNum = LeadingNumberOrZero(TextOf(children.front()));
    if (details.recNum < 0)
        return details;
    for (std::size_t index = 1; index < children.size(); ++index)
        details.fields.emplace_back(NameOf(children[index]), TextOf(children[index]));
    details.state = MasterDetails::State::Found;
    return details;
}

// True when the supplied value differs from the vendor's; a value that does not fit always differs.
bool Differs(const CName& vendor, const std::string& name, const std::string& value)
{
    if (const VendorField* field = TextFieldNamed(name))
    {
        const auto supplied = Fitting(value, field->width);
        return !supplied || std::strcmp(supplied->c_str(), (vendor.*field->stored)()) != 0;
    }
    if (IsKey(name, kVendorTypeKey))
    {
        const auto supplied = Fitting(value, kVendorTypeWidth);
        return !supplied || LastTypeName(*supplied) != StoredTypeName(vendor);
    }
    return false;
}

// Stores one supplied value that differs; true when the vendor was changed.
bool Store(CName& vendor, const std::string& name, const std::string& value)
{
    if (!Differs(vendor, name, value))
        return false;
    if (const VendorField* field = TextFieldNamed(name))
    {
        const auto supplied = Fitting(value, field->width);
        if (!supplied)
            return false;
        (vendor.*field->store)(supplied->c_str(), CBFunctor0());
        return true;
    }
    const auto supplied = Fitting(value, kVendorTypeWidth);
    if (!supplied)
        return false;
    CVendorType type(FeatureType::Read);
    StringToMorvTypeConverter::StringToCVendorType(supplied->c_str(), type);
    if (vendor.ValidateVendType(type) < 0)
        return false;
    vendor.SetVendType(type, CBFunctor0());
    return true;
}

int SaveFields(CName& vendor, const MasterDetails& details)
{
    LockReturnInfoType answer{kNoLock};
    const auto lock = TakeWriteLock(vendor, answer);
    if (!lock)
        return -1;
    bool changed = false;
    try
    {
        for (const auto& [name, value] : details.fields)
            changed = Store(vendor, name, value) || changed;
    }
    catch (...)
    {
        LogError("MERGEVENDORS: MergeVendorMgr::SaveMasterVendorInfo - Exception while saving master vendor info");
        throw;
    }
    return !changed || vendor.WriteToDisk(kWriteAndNotify) ? 0 : -1;
}

} // namespace

bool CompareMasterVendorInfo(char* xml)
{
    if (!xml)
        return false;
    return Guarded(
        false,
        "MERGEVENDORS: MergeVendorMgr::CompareMasterVendorInfo - Unable to get data to compare vendor info in "
        "database",
        [&] {
            const MasterDetails details = ReadMasterDetails(xml);
            if (details.state == MasterDetails::State::LookupFailed)
            {
                LogError("MERGEVENDORS: MergeVendorMgr::CompareMasterVendorInfo - Master vendor Info details not "
                         "received from UI layer");
                return false;
            }
            if (details.state == MasterDetails::State::Absent)
                return false;
            const CName vendor(details.recNum, FeatureType::Read);
            if (!vendor.IsValid())
                return true;
            for (const auto& [name, value] : details.fields)
                if (Differs(vendor, name, value))
                    return false;
            return true;
        });
}

int SaveMasterVendorInfo(char* xml)
{
    if (!xml)
        return -1;
    return Guarded(-1, "MERGEVENDORS: MergeVendorMgr::SaveMasterVendorInfo - Unable to save master vendor info", [&] {
        const MasterDetails details = ReadMasterDetails(xml);
        if (details.state == MasterDetails::State::LookupFailed)
        {
            LogError("MERGEVENDORS: MergeVendorMgr::SaveMasterVendorInfo - Unable to load XML");
            return -1;
        }
        if (details.state == MasterDetails::State::Absent)
            return -1;
        CName vendor(details.recNum, FeatureType::Edit);
        if (!vendor.IsValid())
            return -1;
        return SaveFields(vendor, details);
    });
}

bool ValidateTaxID(char* taxId, int recNum)
{
    if (!taxId || recNum < 0)
        return false;
    return Guarded(false, "MERGEVENDORS: MergeVendorMgr::ValidateTaxID - Unable validate tax ID entred by user", [&] {
        const CName vendor(recNum, FeatureType::Read);
        const auto fitting = Fitting(taxId, kTaxIdWidth);
        return vendor.IsValid() && fitting && vendor.ValidateTaxID(fitting->c_str()) >= 0;
    });
}
