// The taxes that the payroll service says the company paid in a period, from its REST API, and the date on which the
// company's service was activated. The payroll-service id, the user's header and the request itself are reached
// through this library's own exports.

#include "platform/host/PayrollServicesLib/URLEncode.h"
#include "platform/host/UtilitiesLib/DCE.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/foundation/ReturnedText.h"
#include "src/payroll/forgiveness/OwnExports.h"
#include "src/payroll/forgiveness/PPPForgivenessFTEDetails.h"
#include "tessara/foundation.h"
#include "tessara/payments.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace PPPForgivenessFTEDetails {

namespace {

constexpr const char* kBuiltInBaseUrl = "https://payroll-services.morvane.example/v2/";
constexpr const char* kNoData = "No data found";

std::string Lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

std::string DateText(DateType32 date)
{
    char text[kDateTextSize];
    return FormatDate(text, date, kYearMonthDay, '-');
}

} // namespace

Util::TString GetCompanyPSID()
{
    Util::TString psid;
    const Library bridge(LoadLibraryA(kBridgeLibrary));
    if (!bridge)
        return psid;
    LogInfo("PPPForgivenessFTEDetails: Tessara dll is loaded");
    if (auto* getPsid = FindFunction<decltype(::GetPSID)>(bridge.Get(), "GetPSID"))
    {
        const LocalText id(getPsid());
        psid = id.Get();
    }
    return psid;
}

// The base comes from the configuration as it stands; only the id, which names a path segment, is encoded.
bool PPPForgivenessFTEDetails::GetResponseFromPSP(Util::TString& response, Util::TString psid, DateType32 begin,
                                                  DateType32 end)
{
    std::string base = kBuiltInBaseUrl;
    std::string configured;
    FileSystem::DCE::GetValue2(m_configSection, m_baseUrlKey, configured);
    if (!configured.empty())
        base = configured;
    const std::string url = base + "employers/" + URLEncode(psid, true).c_str() +
                            "/taxPayments?beginDate=" + DateText(begin) + "&endDate=" + DateText(end);
    std::string headers = "Content-Type: application/json\n";
    headers += GetOAuth2Header();

    const Library bridge(LoadLibraryA(kBridgeLibrary));
    if (!bridge)
        return false;
    LogInfo("PPPForgivenessFTEDetails: Tessara dll is loaded");
    auto* send = FindFunction<decltype(::SendRequest)>(bridge.Get(), "SendRequest");
    if (!send)
        return false;
    const int code = send(url, Util::TString(), headers, "GET", response);
    if (code != 0)
        LogError("PPPForgivenessFTEDetails: Failed to Send Request to get Tax Liability data");
    return code == 0;
}

// A payment counts when the company bore it, it is a state tax and the agency has it or is being sent it. One whose
// payment date does not read is left out; a malformed answer stops the reading, keeping what was added. An amount
// that is not a number ("nan", "inf"), or amounts too large to be summed, make the answer malformed: the report's
// sums are written as amounts.
void PPPForgivenessFTEDetails::ParseLiabilityCheckResponseFromPSP(Util::TString& response,
                                                                  std::map<int, double>& taxPayments)
{
    Guarded(Complaint("PPPForgiveness::Failed to Parse PSP response : %s"), [&] {
        const boost::property_tree::ptree answer = ReadJson(response);
        std::string activation;
        double magnitudes = 0.0; // of the payments counted, which bounds every sum of them
        for (const auto& [unused, payment] : answer)
        {
            const std::string begin = payment.get<std::string>("paymentPeriod.beginDate");
            const std::string finish = payment.get<std::string>("paymentPeriod.endDate");
            const std::string runDate = payment.get<std::string>("payrollRunDate");
            const std::string checkDate = payment.get<std::string>("paycheckDate");
            const std::string paymentDate = payment.get<std::string>("paymentDate");
            const std::string amountText = payment.get<std::string>("paymentAmount");
            if (const auto company = payment.get_optional<std::string>("company.activationDate"))
                activation = *company;
            payment.get<std::string>("sourceDescription");
            const std::string sourceId = payment.get<std::string>("sourceId");
            const std::string companyPaid = Lowered(payment.get<std::string>("companyPaid"));
            const std::string stateTax = Lowered(payment.get<std::string>("stateTax"));
            const std::string status = Lowered(payment.get<std::string>("paymentStatus"));

            DateType32 ignored;
            for (const std::string* text : {&begin, &finish, &runDate, &checkDate})
                GetDate(*text, ignored, "-", YearMonthDay);
            DateType32 paid;
            const bool paidDateRead = GetDate(paymentDate, paid, "-", YearMonthDay);
            const double amount = std::stod(amountText);
            if (!std::isfinite(amount))
                throw std::invalid_argument("the payment amount " + amountText + " is not a number");
            std::stod(sourceId);
            GetDate(activation, m_activationDate, "-", YearMonthDay);

            const bool counts = companyPaid == "true" && stateTax == "y" &&
                                (status == "acknowledgedbyagency" || status == "senttoagency");
            if (counts && paidDateRead)
            {
                magnitudes += std::fabs(amount);
                if (!std::isfinite(magnitudes))
                    throw std::out_of_range("the payment amounts are too large to be summed");
                taxPayments[static_cast<int>(paid.AsULong())] += amount;
            }
        }
    });
}

void PPPForgivenessFTEDetails::GetTaxPaymentsFromPSP(std::map<int, double>& taxPayments, DateType32 start,
                                                     DateType32 end)
{
    Util::TString answer;
    if (GetResponseFromPSP(answer, GetCompanyPSID(), start, end) && !answer.IsEmpty() &&
        Util::CompareStrings(answer.c_str(), kNoData, Util::CaseSensitive) != 0)
        ParseLiabilityCheckResponseFromPSP(answer, taxPayments);
}

} // namespace PPPForgivenessFTEDetails
