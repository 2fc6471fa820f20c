// The services centre hands the online services what the host knows of the company, as the query of a web address.

#include "platform/host/PayrollServicesLib/URLEncode.h"
#include "platform/windows/Heaps.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/customers.h"
#include "tessara/foundation.h"

namespace {

// The services read these by their place, so the order stands, and "FSG.OrderCount" is asked twice.
constexpr const char* kVariables[] = {
    "Services._PAYROLLBSC.Status",
    "Services._BANKING.Status",
    "Services.morvob1.Status",
    "XSell.CreditCardsProspect",
    "XSell.CreditCardsAccepted",
    "WelcomeScreen.HowFileWasOpened",
    "WelcomeScreen.HaveEmployees",
    "MarketingData.NumberOfItems",
    "MarketingData.NumberOfEmployees",
    "XSell.RegSurveyPrintChecks",
    "Application.SKU",
    "Application.Level",
    "Application.Locale",
    "Application.MajorVersion",
    "Application.Attribute",
    "Application.InstallDate",
    "Application.FSP",
    "Application.ISP",
    "Application.PAP",
    "Application.IsMLI",
    "Application.IsACFT",
    "Application.HasEMAIL",
    "Application.HasCAR2",
    "Application.HasEPRICE",
    "Application.IsSubscription",
    "PaymentServices.UserHasPaaf",
    "PaymentServices.CreditCardSaleMonthlyAverage",
    "PaymentServices.AcceptsCreditCard",
    "PaymentServices.CreditCardSaleAvgAmt",
    "PaymentServices.CreditCardSaleMaxAmt",
    "PaymentServices.CreditCardSaleNumTxn",
    "PaymentServices.UserSPAStatus",
    "PaymentServices.VantorEnabled",
    "TrackingTime",
    "Vendors",
    "Inventory",
    "OrbixActive",
    "PROutsourced",
    "ActiveCustomers",
    "ActiveVendors",
    "AnyPayroll",
    "Customers",
    "Welcomescreen.HaveEmployees",
    "XSell.SurveyNewUser",
    "XSell.SurveyCreditCards",
    "XSell.SurveyPrintChecks",
    "MarketingData.NumberOfCustomers",
    "MarketingData.NumberOfVendors",
    "PrintPaycheck",
    "Tillora.Integrated",
    "FSG.OrderCount",
    "FSG.PrintChecks",
    "OnlineBanking.GetNumBanksWithOnlineAccnts",
    "BillingSolutions.OnlinePaymentEnabled",
    "CreditCardPayments.UserHasMAS",
    "CreditCardPayments.UserHasTerminalDownload",
    "Payroll.Assisted",
    "Payroll.DirectDepositActive",
    "userHasPayrollService",
    "Services._PAYROLL.Status",
    "Payroll.IsAssistedActive",
    "Payroll.StandardorEnhanced",
    "Payroll.PrefsNoPayroll",
    "Payroll.PrefsPayrollIsIntegrated",
    "TrackingEnvData.ACTIVE_EMPLOYEE_COUNT",
    "TrackingEnvData.CUSTOMER_COUNT",
    "Preferences.1099Enabled",
    "XSell.EcommerceProspect",
    "Preferences.UseInvoices",
    "SalesOrders",
    "Application.ReleaseNumber",
    "Company.Customers.Count",
    "Company.Industry",
    "SalesTax",
    "Application.NumLicenses",
    "Payroll.SubscriptionRenewalStatus",
    "CheckPayments.UserHasKeyEnterCheckService",
    "CheckPayments.UserHasCheckScanService",
    "Payments.PaafState",
    "FSG.OrderCount",
    "OrderFromProduct",
    "FSG.WarnReorderChecks",
    "XSell.RegSurveySellsOnline",
    "userpref_LASBox.CurrentLinkID",
    "userpref_LASBox.NumViewsCurrentLink",
    "userpref_LASBox.CurrentLinkBannerID",
    "userpref_LASBox.NumViewsCurrentBanner",
    "userpref_LASBox.InTest.V01",
    "Services._PAYROLLPRM.Status",
    "Services._PAYROLLDLX.Status",
    "Services._PAYROLLBSCDISK.Status",
    "Services._CONSULO.Status",
    "WelcomeScreen.PreviousVersion",
    "Payroll.DirectDepositActiveOrAppliedFor",
    "Payroll.DirectDepositActiveOfDirectDepositVerifies",
    "Company.Employees.Count",
    "Payroll.GenericBasic",
    "Payroll.StandardOrEnhancedDisk",
    "Company.CreateDate",
    "SeamlessUpgrade.State",
    "OneClickFlow4LASBOX.State",
    "Services.email.Status",
    "AttributeTracking.Company.AddEmployee.07",
    "AttributeTracking.Company.SalesOrderOpened.14",
    "AttributeTracking.Company.Report_InventoryStockStatusByItem.14",
    "Services.nimbra2.Status",
    "Services.morvobpaper.Status",
    "Services.morvobpay.Status",
    "Services.ORBIX.Status",
    "TrackingEnvData.MORV_VERSION",
    "userpref_PaymentModelTop",
};

// "u.ace.<name>=<value>&" for a variable with a value. The value is percent-encoded, so that an "&" or "=" in it
// cannot end it or add a parameter of its own; the names are plain already.
void AppendParameter(std::string& query, const char* name, const char* value)
{
    const Util::TString encoded = URLEncode(Util::TString(value), true);
    query.append("u.ace.").append(name).append("=").append(encoded.c_str()).append("&");
}

} // namespace

TESSARA_EXPORT char* GetQueryParamsForFP()
{
    std::string query;
    for (const char* name : kVariables)
    {
        const TaskText value(GetACEVariableValue(const_cast<char*>(name)));
        if (value.Get() && *value.Get())
            AppendParameter(query, name, value.Get());
    }
    return TaskCopy(query);
}
