/*
 * Fetches tax payments from a scripted payroll service and checks which ones are summed by date,
 * what request goes out, and what remains after a bad answer or a failed call. A test first
 * arranges the company, the sign-in and the reply, because the fetch draws on all three, and then
 * hands the report a map to fill. The activation date stays in the report, not in the map. Other
 * tests read the service id from the company's record, and a fault sweep runs a plain fetch.
 */
#include "src/payroll/forgiveness/PPPForgivenessFTEDetails.h"

#include "standin/control/Configuration.h"
#include "standin/control/Identity.h"
#include "standin/control/Modules.h"
#include "tessara/payments.h"
#include "tests/payroll/PayrollCompany.h"
#include "tests/support/FaultSweep.h"

namespace {

using Report = PPPForgivenessFTEDetails::PPPForgivenessFTEDetails;
using TaxPayments = HostTest;

constexpr const char* kSend = "NetworkCalls::sendCommand";
// The address expected when no base is configured, or when the configured one is empty.
constexpr const char* kBuiltInBase = "https://payroll-services.morvane.example/v2/";
constexpr DateType32 kStart(2020, 4, 1);
constexpr DateType32 kEnd(2020, 6, 30);

// Builds one payment whose defaults are all values that get counted, so a test changes just the
// field it is about. The extra text goes in right before the closing brace and so must bring its
// own leading comma.
std::string Payment(const char* paymentDate, const char* amount, const char* companyPaid = "TRUE",
                    const char* stateTax = "Y", const char* status = "SentToAgency", const char* extra = "")
{
    return std::string(R"({"paymentPeriod":{"beginDate":"2020-04-01","endDate":"2020-04-14"},)") +
           R"("payrollRunDate":"2020-04-15","paycheckDate":"2020-04-17","paymentDate":")" + paymentDate +
           R"(","paymentAmount":")" + amount + R"(","sourceDescription":"SUI","sourceId":"17","companyPaid":")" +
           companyPaid + R"(","stateTax":")" + stateTax + R"(","paymentStatus":")" + status + "\"" + extra + "}";
}

std::string Answer(const std::vector<std::string>& payments)
{
    // The opening bracket is already in the text, so a size above 1 means that a payment came
    // before and a comma is due.
    std::string text = "[";
    for (const auto& payment : payments)
        text += (text.size() > 1 ? "," : "") + payment;
    return text + "]";
}

// Sets up a fetch that succeeds. The header ends in a line break and the id holds a space and a
// slash on purpose, so that trimming and encoding show up in the recorded request. A test that
// wants another id or reply must set it after this call.
void ArrangeService(const std::string& answer)
{
    OpenCompany();
    SignIn("iam-7", "auth-7");
    The<Identity>().oauthHeader = "Bearer iam-7\r\n";
    The<Payroll>().serviceUserId = "PS 7/x";
    Script(kSend, 0, {answer});
}

// Returns -1.0 for a date with no entry, which keeps an absent date apart from a sum of zero. The
// map is keyed by the date's number, so the lookup converts the date in the same way.
double On(const std::map<int, double>& payments, DateType32 date)
{
    const auto found = payments.find(static_cast<int>(date.AsULong()));
    return found == payments.end() ? -1.0 : found->second;
}

TEST_F(TaxPayments, CountedPaymentsAreSummedByTheirDate)
{
    // The first two fall on one date and add up to 100.25 + 12.5 = 112.75, which also shows that
    // the flags and the status are compared without regard to case. The last three are dropped,
    // one each for the state tax flag, the company-paid flag and the status.
    ArrangeService(Answer({
        Payment("2020-04-20", "100.25"),
        Payment("2020-04-20", "12.5", "true", "y", "acknowledgedByAgency",
                R"(,"company":{"activationDate":"2020-05-01"})"),
        Payment("2020-05-20", "7", "True", "Y", "SENTTOAGENCY", R"(,"company":{"activationDate":"2020-05-02"})"),
        Payment("2020-05-21", "1000", "TRUE", "n"),
        Payment("2020-05-22", "1000", "false"),
        Payment("2020-05-23", "1000", "TRUE", "Y", "Pending"),
    }));
    Report report;
    std::map<int, double> payments;
    report.GetTaxPaymentsFromPSP(payments, kStart, kEnd);

    EXPECT_EQ(payments.size(), 2u);
    EXPECT_EQ(On(payments, {2020, 4, 20}), 112.75);
    EXPECT_EQ(On(payments, {2020, 5, 20}), 7.0);
    EXPECT_EQ(report.ActivationDate(), DateType32(2020, 5, 2)) << "the later one wins, and stays";
    // The id "PS 7/x" must arrive as "PS%207%2Fx", so that its slash does not start a new path
    // segment, and the line break that ended the sign-in header is gone.
    EXPECT_THAT(LastCallTo(kSend),
                ElementsAre(std::string(kBuiltInBase) +
                                "employers/PS%207%2Fx/taxPayments?beginDate=2020-04-01&endDate=2020-06-30",
                            "", "Content-Type: application/json\nBearer iam-7", "GET", "100"));
    EXPECT_THAT(LoggedErrors(), ElementsAre(StartsWith("Failed to GetDate JSON: ")))
        << "only the first payment came before any activation date";
    EXPECT_EQ(LoadCount("Tessara.dll"), 0);
}

TEST_F(TaxPayments, APaymentWhoseDateDoesNotReadIsLeftOut)
{
    // The two unreadable dates stand between two good ones: skipping them must neither end the
    // loop nor add their amounts to the date read before.
    ArrangeService(Answer(
        {Payment("2020-04-20", "10"), Payment("2020-04", "20"), Payment("", "30"), Payment("2020-04-21", "40")}));
    Report report;
    std::map<int, double> payments;
    report.GetTaxPaymentsFromPSP(payments, kStart, kEnd);

    EXPECT_EQ(payments.size(), 2u);
    EXPECT_EQ(On(payments, {2020, 4, 20}), 10.0) << "not 30, under the date left from before";
    EXPECT_EQ(On(payments, {2020, 4, 21}), 40.0);
    EXPECT_THAT(LoggedErrors(), Contains(StartsWith("Failed to GetDate JSON: ")));
    EXPECT_EQ(report.ActivationDate(), NullDate) << "no answer carried one";
}

TEST_F(TaxPayments, AMalformedAnswerKeepsThePaymentsBeforeIt)
{
    struct Case
    {
        std::string answer;
        std::size_t kept;
    };
    // Complete except for the source id. Its flags and status would count, so it can be refused
    // only for the absent field.
    const std::string missingId =
        R"({"paymentPeriod":{"beginDate":"2020-04-01","endDate":"2020-04-14"},)"
        R"("payrollRunDate":"2020-04-15","paycheckDate":"2020-04-17","paymentDate":"2020-04-22",)"
        R"("paymentAmount":"1","sourceDescription":"SUI","companyPaid":"true","stateTax":"y",)"
        R"("paymentStatus":"senttoagency"})";
    // Reading stops at the first bad payment and keeps what was added before it. An amount that is
    // not a finite number is bad too. In the case with two amounts of 1e308 the dates differ, so
    // each date's own sum would fit a double, yet the second is refused: the total of 2e308 is
    // beyond the largest double, about 1.8e308.
    const Case cases[] = {
        {Answer({Payment("2020-04-20", "10"), Payment("2020-04-21", "5"), missingId}), 2},
        {Answer({Payment("2020-04-20", "10"), Payment("2020-04-21", "lots")}), 1},
        {Answer({Payment("2020-04-20", "1e999")}), 0},
        {Answer({Payment("2020-04-20", "10"), Payment("2020-04-21", "nan")}), 1},
        {Answer({Payment("2020-04-20", "-Infinity")}), 0},
        {Answer({Payment("2020-04-20", "1e308"), Payment("2020-04-21", "1e308")}), 1},
        {"[{\"paymentDate\":", 0},
    };
    for (const auto& [answer, kept] : cases)
    {
        ArrangeService(answer);
        Report report;
        std::map<int, double> payments;
        report.GetTaxPaymentsFromPSP(payments, kStart, kEnd);
        EXPECT_EQ(payments.size(), kept) << answer;
        EXPECT_THAT(LoggedErrors(), Contains(StartsWith("PPPForgiveness::Failed to Parse PSP response : "))) << answer;
    }
}

TEST_F(TaxPayments, TheBaseAddressIsTakenAsTextAndTheIdEncoded)
{
    struct Case
    {
        const char* configured; // null: not configured
        const char* id;
        std::string address;
    };
    const std::string path = "/taxPayments?beginDate=2020-04-01&endDate=2020-06-30";
    // The percent signs in the last base must come through untouched, which they would not if the
    // base were used as a format string. The id is encoded instead: "a&b#c?d" becomes
    // "a%26b%23c%3Fd", so it cannot begin the query or a fragment.
    const Case cases[] = {
        {nullptr, "9130354", kBuiltInBase + std::string("employers/9130354") + path},
        {"", "9130354", kBuiltInBase + std::string("employers/9130354") + path},
        {"https://psp.example/v3/", "9130354", "https://psp.example/v3/employers/9130354" + path},
        {"https://psp.example/%s%n%d/", "a&b#c?d", "https://psp.example/%s%n%d/employers/a%26b%23c%3Fd" + path},
    };
    for (const auto& [configured, id, address] : cases)
    {
        ArrangeService("No data found");
        // Set after the arranging call, which puts its own id there.
        The<Payroll>().serviceUserId = id;
        // Clears the address configured by the case before, so that a null entry really means not
        // configured.
        The<Configuration>().remoteValues.clear();
        if (configured)
            SetRemoteValue("Payroll", "PSP_BaseURL", configured);
        Report report;
        std::map<int, double> payments;
        report.GetTaxPaymentsFromPSP(payments, kStart, kEnd);
        EXPECT_EQ(LastCallTo(kSend).at(0), address);
        EXPECT_THAT(payments, IsEmpty());
    }
    EXPECT_THAT(LoggedErrors(), IsEmpty()) << "\"No data found\" is not parsed";
}

TEST_F(TaxPayments, WithoutAUserOrAnIdTheRequestStillGoesOut)
{
    // With neither a sign-in nor an id, the path keeps an empty segment, "employers//", and the
    // headers consist of the content type line alone.
    OpenCompany();
    Script(kSend, 0, {""});
    Report report;
    std::map<int, double> payments;
    report.GetTaxPaymentsFromPSP(payments, kStart, kEnd);
    EXPECT_THAT(LastCallTo(kSend), ElementsAre(std::string(kBuiltInBase) + "employers//taxPayments?beginDate=2020-04-01"
                                                                           "&endDate=2020-06-30",
                                               "", "Content-Type: application/json\n", "GET", "100"));
    EXPECT_THAT(Logged(Util::kLogInformation),
                Contains("PPPForgivenessFTEDetails::GetOAuth2Header::Failed to get signed-in state for the user. "
                         "Please try to sign-in again!"));
    EXPECT_THAT(payments, IsEmpty());
    EXPECT_THAT(LoggedErrors(), IsEmpty()) << "an empty answer is not parsed";
}

TEST_F(TaxPayments, AFailedSendOrAMissingBridgeFetchesNothing)
{
    ArrangeService(Answer({Payment("2020-04-20", "10")}));
    // Replaces the good reply just arranged: the call now returns a nonzero code but still hands
    // over a complete answer, so an empty map proves that the code is checked before the answer.
    Script(kSend, 12029, {Answer({Payment("2020-04-20", "10")})});
    Report report;
    std::map<int, double> payments;
    report.GetTaxPaymentsFromPSP(payments, kStart, kEnd);
    EXPECT_THAT(payments, IsEmpty()) << "an answer that came with a failure is not read";
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("PPPForgivenessFTEDetails: Failed to Send Request to get Tax Liability data"));

    Util::TString response;
    // Forgets the send made above, so that the count of zero at the end covers only the calls made
    // while the library cannot be loaded.
    ClearJournal();
    Fail("LoadLibraryA");
    EXPECT_FALSE(report.GetResponseFromPSP(response, "9130354", kStart, kEnd));
    EXPECT_EQ(PPPForgivenessFTEDetails::GetCompanyPSID(), "");
    EXPECT_EQ(CallCount(kSend), 0u);
}

TEST_F(TaxPayments, ThePayrollServiceIdComesFromTheCompanysRecord)
{
    OpenCompany();
    EXPECT_EQ(PPPForgivenessFTEDetails::GetCompanyPSID(), "") << "no record";
    EXPECT_EQ(TakeLocal(GetPSID()), "");
    // Of the 40 characters only the first 31 are returned, by both ways of asking.
    The<Payroll>().serviceUserId = std::string(40, '7');
    EXPECT_EQ(PPPForgivenessFTEDetails::GetCompanyPSID(), std::string(31, '7'));
    EXPECT_EQ(TakeLocal(GetPSID()), std::string(31, '7'));
    // Here the library loads but its function is not found. The id is then empty, and the load
    // count must still be zero afterwards.
    Fail("GetProcAddress");
    EXPECT_EQ(PPPForgivenessFTEDetails::GetCompanyPSID(), "");
    EXPECT_EQ(LoadCount("Tessara.dll"), 0);
}

FAULT_SWEEP(TaxPayments, {.name = "Fetch",
                          .arrange = [] { ArrangeService(Answer({Payment("2020-04-20", "10")})); },
                          .act =
                              [] {
                                  // Created inside the action, so a run never sees the activation
                                  // date or the payments of another.
                                  Report report;
                                  std::map<int, double> payments;
                                  report.GetTaxPaymentsFromPSP(payments, kStart, kEnd);
                              },
                          .mayThrow = true});

} // namespace
