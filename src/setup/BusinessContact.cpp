// The business-contact XML of the quick set-up: the business's name, addresses, contacts, tax ids and type, and the
// sign-in reminders, as company preferences.

#include "src/setup/BusinessContact.h"

#include "platform/host/ConfigEngineLib/CGlobalValueCache.h"
#include "platform/host/SettingsLib/CDynamicPrefs.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/SetupInterviewLib/QuickSetup.h"
#include "src/foundation/Guard.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/OwnedVariant.h"
#include "src/foundation/Text.h"
#include "src/setup/SetupXml.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

using Util::TString;

constexpr Util::LogKind kLoadFailure{6, 5};
constexpr std::size_t kTaxIdOfPerson = 11; // a social-security number with its two hyphens
constexpr std::size_t kCityLineSize = 64;  // with its terminator
constexpr short kFirstMonth = 1;

struct BusinessContact
{
    TString businessName, industryListId, industryName, legalName, address1, address2, city, country, state, stateName,
        zip, email, website, phone, fax, taxId, companyType, taxTypeForPaaf, haveEmployees, remindToLogin, adminEmailId,
        remindMeStartDate, tovraSkipCount, nonAdminTovraSkipped, maxSkipDays, hasUserCreatedRealm;
};

struct Attribute
{
    const wchar_t* path;
    TString BusinessContact::*field;
};

// In the order they are read.
constexpr Attribute kAttributes[] = {
    {L"@BusinessName", &BusinessContact::businessName},
    {L"@IndustryListID", &BusinessContact::industryListId},
    {L"@IndustryName", &BusinessContact::industryName},
    {L"@LegalName", &BusinessContact::legalName},
    {L"@Address1", &BusinessContact::address1},
    {L"@Address2", &BusinessContact::address2},
    {L"@City", &BusinessContact::city},
    {L"@Country", &BusinessContact::country},
    {L"@State", &BusinessContact::state},
    {L"@StateName", &BusinessContact::stateName},
    {L"@Zip", &BusinessContact::zip},
    {L"@Email", &BusinessContact::email},
    {L"@Website", &BusinessContact::website},
    {L"@Phone", &BusinessContact::phone},
    {L"@Fax", &BusinessContact::fax},
    {L"@TaxId", &BusinessContact::taxId},
    {L"@CompanyType", &BusinessContact::companyType},
    {L"@TaxTypeForPaaf", &BusinessContact::taxTypeForPaaf},
    {L"@HaveEmployees", &BusinessContact::haveEmployees},
    {L"@RemindToLogin", &BusinessContact::remindToLogin},
    {L"@AdminEmailID", &BusinessContact::adminEmailId},
    {L"@RemindMeStartDate", &BusinessContact::remindMeStartDate},
    {L"@TovraSkipCount", &BusinessContact::tovraSkipCount},
    {L"@NonAdminTovraSkipped", &BusinessContact::nonAdminTovraSkipped},
    {L"@MaxSkipDays", &BusinessContact::maxSkipDays},
    {L"@HasUserCreatedRealm", &BusinessContact::hasUserCreatedRealm},
};

struct CompanyText
{
    const char* key;
    TString BusinessContact::*field;
};

constexpr CompanyText kCompanyTexts[] = {
    {"REMINDMETOLOGIN", &BusinessContact::remindToLogin},
    {"ADMINEMAILID", &BusinessContact::adminEmailId},
    {"TOVRA_REMINDMESTARTDATE", &BusinessContact::remindMeStartDate},
    {"TOVRA_SKIP_COUNT", &BusinessContact::tovraSkipCount},
};

// The sign-in facts that the identity features read, around the two characters of the days a user may skip.
constexpr const char* kFactsKey = "TOVRA_CF_FACTSDATA";
constexpr const char* kNonAdminSkippedHead = "21001";
constexpr const char* kNonAdminSkippedTail = "0110001000R0000R00000000000000000000000";
constexpr const char* kRealmCreatedFacts = "12001000000001000R0000R00000000000000000000000";
constexpr const char* kDefaultHead = "12001";
constexpr const char* kDefaultTail = "0000001100R0000R00000000000000000000000";

// Two characters always, so that the flags after them keep their places: none gives "00", one a "0" in front.
TString TwoSkipDays(const TString& days)
{
    switch (days.Length())
    {
    case 0:
        return "00";
    case 1:
        return TString("0") + days;
    default:
        return days.Mid(0, 2);
    }
}

// The element, or null when the document's second top-level node is anything else.
XmlNode BusinessContactElement(const XmlDocument& document)
{
    ComPtr<IXMLDOMNode> root;
    if (FAILED(document->QueryInterface(IXMLDOMNode::kId, reinterpret_cast<void**>(root.Put()))) || !root)
    {
        Log(kLoadFailure, "Failed to load XML document");
        return {};
    }
    XmlNode element = NextSiblingOf(FirstChildOf(root.Get()));
    return IsElementNamed(element.Get(), "BusinessContact") ? std::move(element) : XmlNode();
}

void WriteSignInFacts(PrefsTag& preferences, const BusinessContact& contact, const TString& skipDays)
{
    if (Util::CompareStrings(contact.nonAdminTovraSkipped.c_str(), "true", Util::CaseSensitive) == 0)
    {
        preferences.WriteDBPreferences("TOVRA_NON_ADMIN_SKIP_COUNT", "1");
        preferences.WriteDBPreferences(kFactsKey,
                                       (TString(kNonAdminSkippedHead) + skipDays + kNonAdminSkippedTail).c_str());
    }
    else if (!contact.hasUserCreatedRealm.IsEmpty())
    {
        if (contact.hasUserCreatedRealm == "TRUE")
            preferences.WriteDBPreferences(kFactsKey, kRealmCreatedFacts);
    }
    else
        preferences.WriteDBPreferences(kFactsKey, (TString(kDefaultHead) + skipDays + kDefaultTail).c_str());
}

// The income tax form and the business type follow from the company type, two of which name a form of their own.
void WriteCompanyType(PrefsTag& preferences, short companyType)
{
    constexpr short kCorporation = 3000;
    constexpr short kCorporationForm = 3;
    constexpr short kPartnership = 4000;
    constexpr short kPartnershipForm = 1613;
    preferences.SetIncomeTaxForm(companyType);
    switch (preferences.GetIncomeTaxForm())
    {
    case kCorporation:
        preferences.SetBusType(kCorporation);
        preferences.SetIncomeTaxForm(kCorporationForm);
        break;
    case kPartnership:
        preferences.SetBusType(kPartnership);
        preferences.SetIncomeTaxForm(kPartnershipForm);
        break;
    default:
        preferences.SetBusType(companyType);
    }
    SetUpIncomeTaxForm(companyType);
}

// The printed address: the address lines that are filled, then the city, state and zip. Every line is bounded and
// terminated, and those left over are cleared, so that a shorter address leaves nothing of a longer one behind.
void WriteAddressBlock(PrefsTag& preferences, bool hasState, const TString& stateName)
{
    std::vector<std::string> lines;
    for (const TString& line : {preferences.GetAddr1(), preferences.GetAddr2()})
        if (!line.IsEmpty())
            lines.emplace_back(line.c_str());
    std::string cityLine;
    if (const TString city = preferences.GetCity(); !city.IsEmpty())
        cityLine.append(city.c_str()).append(", ");
    if (hasState)
        cityLine.append(stateName.c_str()).append(" ");
    cityLine.append(preferences.GetZip().c_str());
    lines.push_back(cityLine.substr(0, kCityLineSize - 1));

    for (int index = 0; index < PrefsTag::kAddressLines; ++index)
        if (char* line = preferences.GetAddressLine(index))
        {
            const std::string_view text =
                static_cast<std::size_t>(index) < lines.size() ? std::string_view(lines[index]) : std::string_view();
            const std::size_t length = std::min(text.size(), PrefsTag::kAddressLineWidth);
            std::copy_n(text.data(), length, line);
            std::memset(line + length, 0, PrefsTag::kAddressLineWidth + 1 - length);
        }
}

void WritePreferences(PrefsTag& preferences, const BusinessContact& contact)
{
    const TString skipDays = TwoSkipDays(contact.maxSkipDays);
    const short country = static_cast<short>(LeadingNumberOrZero(contact.country));
    const short state = static_cast<short>(LeadingNumberOrZero(contact.state));

    if (CGlobalValueCache* cache = CGlobalValueCache::GetCache())
    {
        OwnedVariant haveEmployees;
        haveEmployees.vt = VT_BSTR;
        haveEmployees.bstrVal = ToSystemBstr(contact.haveEmployees).Detach();
        cache->SetValue("WelcomeScreen.HaveEmployees", haveEmployees);
    }

    preferences.SetCompanyName(contact.businessName);
    if (contact.taxId.Length() == kTaxIdOfPerson)
        preferences.SetSocSecNum(contact.taxId);
    else
        preferences.SetEmpID(contact.taxId);
    preferences.SetLegalName(contact.legalName);
    preferences.SetAddr1(contact.address1);
    preferences.SetAddr2(contact.address2);
    preferences.SetCity(contact.city);
    preferences.SetZip(contact.zip);
    if (state != 0)
    {
        preferences.SetState(state);
        preferences.SetLegalState(preferences.GetState());
    }
    preferences.SetCompanyTypeForPaaf(contact.taxTypeForPaaf);

    for (const CompanyText& text : kCompanyTexts)
        preferences.WriteDBPreferences(text.key, (contact.*text.field).c_str());
    WriteSignInFacts(preferences, contact, skipDays);

    preferences.SetCountry(country);
    preferences.SetPhone(contact.phone);
    preferences.SetFax(contact.fax);
    preferences.SetEmail(contact.email);
    preferences.SetWebSite(contact.website);
    preferences.SetLegalAddr1(contact.address1);
    preferences.SetLegalAddr2(contact.address2);
    preferences.SetLegalCity(contact.city);
    preferences.SetLegalZip(contact.zip);
    preferences.SetDisplayedIndustryName(contact.industryName);
    preferences.SetStarterIndustryId(contact.industryListId);

    WriteCompanyType(preferences, static_cast<short>(LeadingNumberOrZero(contact.companyType)));
    preferences.SetTaxBegin(kFirstMonth);
    preferences.SetFiscalBegin(kFirstMonth);
    WriteAddressBlock(preferences, state != 0, contact.stateName);

    if (CDynamicPrefs* dynamic = GetPDynPrefs())
    {
        dynamic->SetPhoneNumber(preferences.GetPhone());
        dynamic->SetFaxNumber(preferences.GetFax());
        dynamic->SetEmailAddress(preferences.GetEmail());
        dynamic->SetWebSiteAddress(preferences.GetWebSite());
    }
    PrefsWriteAll(7);
}

} // namespace

HRESULT ParseAndSetPrefs(const char* text)
{
    PrefsTag* preferences = PrefGetPrefHandle();
    if (!text || !*text || !preferences)
        return E_FAIL;
    HRESULT status = E_FAIL;
    Guarded(
        [&](const Failure& failure) { status = failure.IsCom() && FAILED(failure.result) ? failure.result : E_FAIL; },
        [&] {
            XmlDocument document;
            status = LoadSetupXml(ToBstr(text + 1).Get(), document);
            if (FAILED(status))
                return;
            const XmlNode element = BusinessContactElement(document);
            status = E_FAIL;
            if (!element)
                return;
            // Everything is read before anything is written, so that an attribute that cannot be read changes
            // nothing.
            BusinessContact contact;
            for (const Attribute& attribute : kAttributes)
                contact.*attribute.field = SelectNodeText(element.Get(), attribute.path);
            WritePreferences(*preferences, contact);
            status = S_OK;
        });
    return status;
}
