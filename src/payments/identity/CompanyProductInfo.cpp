// The company file and the product as the managed payments layer sees them: one JSON document of texts.

#include "platform/host/SettingsLib/CDynamicPrefs.h"
#include "platform/host/SettingsLib/CUser.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/ToolsLib/Product.h"
#include "platform/host/UtilitiesLib/Ops.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/payments.h"

#include <array>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// What the payments layer is told of the company and the product. Every text starts empty.
struct CompanyProductInfo
{
    bool userIsAdmin = false;
    bool userIsOwner = false;
    Util::TString productName;
    Util::TString companyName;
    Util::TString webSite;
    Util::TString email;
    Util::TString phone;
    Util::TString fax;
    std::array<Util::TString, PrefsTag::kAddressLines> addressLines;
    Util::TString taxId;
    Util::TString legalName;
    Util::TString legalAddress1;
    Util::TString legalAddress2;
    Util::TString legalCity;
    Util::TString legalState;
    Util::TString legalZip;
    Util::TString legalCountry;

    // True when every fact was read. A failure keeps what was read before it; the rest stays empty.
    bool Initialize();
    // Empty when the document cannot be written.
    std::string ToJSONString() const;
};

// The state and the country are stored as one character, the low byte of the host's code; none for a 0 byte.
Util::TString CodeCharacter(short code)
{
    const char character = static_cast<char>(code & 0xFF);
    return character ? Util::TString(std::string(1, character)) : Util::TString();
}

bool CompanyProductInfo::Initialize()
{
    return Guarded(Complaint("ORCHID: Failed to init company and product information : %s",
                             "ORCHID: Failed to init company and product information"),
                   [&] {
                       PrefsTag* const preferences = PrefGetPrefHandle();
                       const CDynamicPrefs* const dynamic = GetPDynPrefs();
                       userIsAdmin = CurrentUserIsAdminUser();
                       userIsOwner = CurrentUserIsOwner();
                       productName = UtilGetProdName(true, true, true);
                       if (!preferences || !dynamic)
                           throw std::runtime_error("no company file is open");

                       companyName = preferences->GetCompanyName();
                       email = dynamic->GetEmailAddress();
                       webSite = dynamic->GetWebSiteAddress();
                       phone = dynamic->GetPhoneNumber();
                       fax = dynamic->GetFaxNumber();
                       taxId = preferences->GetSocSecNum();

                       // Each line is a fixed field of the preferences, read through its own accessor and no further
                       // than the field's width (kAddressLineWidth, 42 characters), so a line that lacks its
                       // terminator can neither run into the next one nor past the block.
                       for (int line = 0; line < PrefsTag::kAddressLines; ++line)
                       {
                           const char* const text = preferences->GetAddressLine(line);
                           addressLines[line] =
                               text ? std::string(text, strnlen(text, PrefsTag::kAddressLineWidth)) : std::string();
                       }

                       legalName = preferences->GetLegalName();

                       legalAddress1 = preferences->GetLegalAddr1();
                       legalAddress2 = preferences->GetLegalAddr2();
                       legalCity = preferences->GetLegalCity();
                       legalState = CodeCharacter(preferences->GetLegalState());
                       legalZip = preferences->GetLegalZip();

                       legalCountry = CodeCharacter(preferences->GetLegalCountry());
                   });
}

// The payments layer reads bytes above 0x7F as \u escapes of the system code page's byte, where the rest of the
// library's JSON leaves them raw. They stand only inside strings, so each can be replaced where it lies.
std::string EscapeHighBytes(const std::string& json)
{
    std::string escaped;
    escaped.reserve(json.size());
    for (const char character : json)
    {
        const auto byte = static_cast<unsigned char>(character);
        if (byte < 0x80)
            escaped += character;
        else
            AppendUnicodeEscape(escaped, byte);
    }
    return escaped;
}

std::string CompanyProductInfo::ToJSONString() const
{
    return Guarded(std::string(),
                   Complaint("ORCHID: Failed to convert company information in json : %s",
                             "ORCHID: Failed to convert company information in json"),
                   [&] {
                       using boost::property_tree::ptree;
                       ptree document;
                       AppendText(AppendChild(document, "ProductInfo"), "MorvVersion", productName.c_str());
                       ptree& company = AppendChild(document, "CompanyInfo");
                       AppendText(company, "Name", companyName.c_str());
                       AppendText(company, "Email", email.c_str());
                       AppendText(company, "PhoneNum", phone.c_str());
                       AppendText(company, "FaxNum", fax.c_str());
                       AppendText(company, "SSNId", taxId.c_str());
                       AppendText(company, "LegalName", legalName.c_str());
                       AppendText(company, "Website", webSite.c_str());
                       ptree& address = AppendChild(company, "Address");
                       for (int line = 0; line < PrefsTag::kAddressLines; ++line)
                           AppendText(address, "AddressLine" + std::to_string(line), addressLines[line].c_str());
                       ptree& legal = AppendChild(company, "LegalAddress");
                       AppendText(legal, "Address1", legalAddress1.c_str());
                       AppendText(legal, "Address2", legalAddress2.c_str());
                       AppendText(legal, "City", legalCity.c_str());
                       AppendText(legal, "State", legalState.c_str());
                       AppendText(legal, "Zip", legalZip.c_str());
                       AppendText(legal, "Country", legalCountry.c_str());
                       AppendText(document, "DTUserIsAdmin", userIsAdmin ? "true" : "false");
                       AppendText(document, "DTUserIsOwner", userIsOwner ? "true" : "false");
                       return EscapeHighBytes(WriteJson(document, false));
                   });
}

} // namespace

char* GetCompanyInfo()
{
    LogInfo("ORCHID: get company and product information");
    CompanyProductInfo info;
    Util::Ops::AssertFunctor(Util::GetOps(), Util::SourceContext(), 5)(info.Initialize(),
                                                                       "Could not Initialize company information");
    return TaskCopy(info.ToJSONString());
}
