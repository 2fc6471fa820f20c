#include "src/foundation/Json.h"
#include "standin/control/Company.h"
#include "standin/control/CustomFields.h"
#include "standin/control/Lists.h"
#include "standin/control/PickLists.h"
#include "standin/control/Preferences.h"
#include "tessara/company_controls.h"
#include "tests/support/FaultSweep.h"

namespace {

using PermissionFieldLists = HostTest;
using PermissionValueLists = HostTest;

using Entries = std::vector<std::pair<std::string, std::string>>;

constexpr const char* kEmptyList = "{\"FieldList\":\"\"}\n";

// The document's entries as (name, id); every value must be a string.
Entries EntriesOf(char* document)
{
    const std::string text = TakeLocal(document);
    EXPECT_TRUE(text.ends_with("}\n")) << text;
    Entries entries;
    const auto tree = ReadJson(text);
    for (const auto& [unused, entry] : tree.get_child("FieldList"))
    {
        EXPECT_THAT(entry, SizeIs(2));
        entries.emplace_back(entry.get<std::string>("Name"), entry.get<std::string>("Id"));
    }
    return entries;
}

std::vector<std::string> LabelsOf(char* document)
{
    std::vector<std::string> labels;
    for (const auto& [name, id] : EntriesOf(document))
        labels.push_back(name + " " + id);
    return labels;
}

void DefineCustomFields()
{
    auto& definitions = The<CustomFields>().definitions;
    definitions[1] = {.label = "Text only", .customers = true, .typeId = 0};
    definitions[4] = {
        .label = "Region", .customers = true, .vendors = true, .typeId = 1, .choices = {"North", "South", "East"}};
    definitions[7] = {.label = "Shift", .employees = true, .typeId = 1, .choices = {"Day", "Night"}};
    definitions[9] = {.label = "", .customers = true, .typeId = 1, .choices = {"Unnamed"}};
}

TEST_F(PermissionFieldLists, APlainCompanyGivesTheFixedFieldsAndItsCustomPickLists)
{
    OpenCompany();
    DefineCustomFields();
    EXPECT_THAT(LabelsOf(GetCustomerFieldList()),
                ElementsAre("Customer Type 33", "Sales Rep 34", "Status 1", "Credit Limit 36", "Open Balance 92",
                            "Country 44", "State 42", "Region 205"));
    EXPECT_THAT(LabelsOf(GetEmployeeFieldList()),
                ElementsAre("Employment type 112", "Full/Part time 28", "Marital status 32", "State 25", "City 24",
                            "Pay frequency 4", "Employee status 1", "Exempt 33", "Supervisor 34", "I-9 form 27",
                            "Payroll schedule 189", "Shift 208"));
    EXPECT_THAT(LabelsOf(GetVendorFieldList()),
                ElementsAre("Vendor Type 25", "Status 1", "1099 Eligibility 29", "Open Balance 97", "Credit Limit 27",
                            "Country 37", "State 35", "Payment terms 26", "Region 205"));
}

TEST_F(PermissionFieldLists, ThePreferencesAddCurrencyTaxAndClassFields)
{
    OpenCompany();
    struct Case
    {
        bool currency;
        bool tax;
        bool classes;
        bool assign;
        short spec;
        std::vector<std::string> customerExtras;
        bool employeeClass;
    };
    for (const auto& [currency, tax, classes, assign, spec, customerExtras, employeeClass] :
         {Case{true, false, false, false, 0, {"Currency 58"}, false},
          Case{false, true, false, false, 0, {"Sales Tax Code 29", "Sales Tax Item 30"}, false},
          Case{false, false, true, true, 2, {"Class 65"}, true}, Case{false, false, true, true, 1, {}, true},
          Case{false, false, true, false, 2, {}, true}})
    {
        SetPref("UseMultiCurrency", currency);
        SetPref("SalesTaxEnabled", tax);
        SetPref("UseClasses", classes);
        SetPref("AssignClasses", assign);
        SetPref("AssignClassesSpec", spec);
        const std::vector<std::string> customers = LabelsOf(GetCustomerFieldList());
        EXPECT_EQ(std::vector<std::string>(customers.begin() + 7, customers.end()), customerExtras);
        const std::vector<std::string> employees = LabelsOf(GetEmployeeFieldList());
        EXPECT_EQ(std::ranges::count(employees, "Class 5"), employeeClass ? 1 : 0);
        EXPECT_EQ(employees.back(), "Payroll schedule 189");
    }
}

TEST_F(PermissionFieldLists, OnlyTheLastFieldListsEntityKeepsItsCustomChoices)
{
    OpenCompany();
    DefineCustomFields();
    TakeLocal(GetCustomerFieldList());
    EXPECT_THAT(EntriesOf(GetCustomFieldValuesList(205, 1)),
                ElementsAre(std::pair("North", "0"), std::pair("South", "1"), std::pair("East", "2")));
    EXPECT_EQ(TakeLocal(GetCustomFieldValuesList(206, 1)), kEmptyList);
    EXPECT_EQ(TakeLocal(GetCustomFieldValuesList(205, 4)), kEmptyList);

    TakeLocal(GetVendorFieldList());
    EXPECT_EQ(TakeLocal(GetCustomFieldValuesList(205, 1)), kEmptyList);
    EXPECT_THAT(EntriesOf(GetCustomFieldValuesList(205, 2)), SizeIs(3));
}

TEST_F(PermissionFieldLists, TextsAreEscapedAsJsonAndOtherBytesStand)
{
    OpenCompany();
    The<CustomFields>().definitions[0] = {
        .label = AnsiFromUtf8("Café \"A\\B\""), .customers = true, .typeId = 1, .choices = {AnsiFromUtf8("Zoë")}};
    const std::string text = TakeLocal(GetCustomerFieldList());
    EXPECT_THAT(text, HasSubstr(R"({"Name":"Customer Type","Id":"33"})"));
    EXPECT_THAT(text, HasSubstr(AnsiFromUtf8(R"({"Name":"Café \"A\\B\"","Id":"201"})")));
    EXPECT_THAT(TakeLocal(GetEmployeeFieldList()), HasSubstr(R"("Full\/Part time")"));
}

TEST_F(PermissionValueLists, TheDispatchersChooseTheListOfTheirEntitysField)
{
    OpenCompany();
    AddToList(CustomerTypeRecord{.name = "Retail"});
    AddToList(CustomerTypeRecord{.name = "Closed", .hidden = true});
    const int trades = AddVendorType({.name = "Trades"});
    EXPECT_THAT(EntriesOf(GetCustomerValueList(33)), ElementsAre(std::pair("Retail", "1")));
    EXPECT_THAT(EntriesOf(GetVendorValueList(25)), ElementsAre(std::pair("Trades", std::to_string(trades))));
    EXPECT_THAT(EntriesOf(GetEmployeeValueList(25)), Contains(std::pair("CA", "5")));
    EXPECT_THAT(EntriesOf(GetCustomerValueList(1)), ElementsAre(std::pair("Active", "0"), std::pair("Inactive", "1")));
    EXPECT_THAT(EntriesOf(GetVendorValueList(29)), ElementsAre(std::pair("No", "0"), std::pair("Yes", "1")));

    // Fields without a value list, and an id that is no field's.
    for (const double field : {36.0, 92.0, 33.5, 0.0, 200.0, 232.0})
        EXPECT_EQ(TakeLocal(GetCustomerValueList(field)), "") << field;
    EXPECT_EQ(TakeLocal(GetVendorValueList(97)), "");
    EXPECT_EQ(TakeLocal(GetEmployeeValueList(28.25)), "");
}

TEST_F(PermissionValueLists, CustomFieldsHaveValuesWhileTheirEntitysFieldListIsTheLastRead)
{
    OpenCompany();
    DefineCustomFields();
    EXPECT_EQ(TakeLocal(GetCustomerValueList(205)), "");
    TakeLocal(GetCustomerFieldList());
    EXPECT_THAT(EntriesOf(GetCustomerValueList(205)), SizeIs(3));
    EXPECT_EQ(TakeLocal(GetCustomerValueList(231)), kEmptyList);
    EXPECT_EQ(TakeLocal(GetEmployeeValueList(208)), "");

    TakeLocal(GetEmployeeFieldList());
    EXPECT_THAT(EntriesOf(GetEmployeeValueList(208.9)), ElementsAre(std::pair("Day", "0"), std::pair("Night", "1")));
    EXPECT_EQ(TakeLocal(GetEmployeeValueList(231)), kEmptyList);
    EXPECT_EQ(TakeLocal(GetCustomerValueList(205)), "");
}

TEST_F(PermissionValueLists, EachHostListGivesItsActiveRecordsByNumber)
{
    OpenCompany();
    AddToList(SalesRepRecord{.name = "AO", .fullName = "Ada Okafor"});
    AddToList(SalesTaxCodeRecord{.name = "Tax"});
    AddItem({.name = "State tax", .type = ItemType::SalesTax});
    AddItem({.name = "Labour"});
    AddToList(CurrencyRecord{.name = "Euro"});
    AddToList(TermsRecord{.name = "Net 30"});
    const int east = AddToList(ClassRecord{.name = "East"});
    AddToList(ClassRecord{.name = "Coast", .parent = east});
    AddToList(PayScheduleRecord{.name = "Fortnightly"});
    struct Case
    {
        char* (*list)();
        std::vector<std::string> names;
    };
    for (const auto& [list, names] :
         {Case{GetSalesRepList, {"Ada Okafor 1"}}, Case{GetSalesTaxCodeList, {"Tax 1"}},
          Case{GetSalesTaxItemList, {"State tax 1"}}, Case{GetCurrencyList, {"Euro 1"}},
          Case{GetVendorTermsList, {"Net 30 1"}}, Case{GetClassesList, {"East 1", "East:Coast 2"}},
          Case{GetPayrollScheduleList, {"Fortnightly 1"}}})
        EXPECT_EQ(LabelsOf(list()), names);
    EXPECT_EQ(TakeLocal(GetCustomerTypeList()), kEmptyList);
}

TEST_F(PermissionValueLists, SupervisorsAreOtherNamesEmployeesAndVendorsInactiveOnesToo)
{
    OpenCompany();
    AddCustomer({.name = "Customer"});
    const int vendor = AddVendor({.name = "Vendor"});
    const int employee = AddEmployee({.name = "Employee", .hidden = true});
    const int other = AddOtherName({.name = "Other"});
    EXPECT_THAT(EntriesOf(GetSupervisorList()), ElementsAre(std::pair("Vendor", std::to_string(vendor)),
                                                            std::pair("Employee", std::to_string(employee)),
                                                            std::pair("Other", std::to_string(other))));
}

TEST_F(PermissionValueLists, CitiesAreListedOnceWhateverTheirCase)
{
    OpenCompany();
    AddEmployee({.name = "Ada", .city = "Harbour Town"});
    AddEmployee({.name = "Bo", .city = "harbour TOWN"});
    AddEmployee({.name = "Cy", .hidden = true, .city = "Oakridge"});
    AddEmployee({.name = "Di"});
    AddCustomer({.name = "Customer", .city = "Elsewhere"});
    AddEmployee({.name = "Ed", .city = std::string(40, 'x')});
    EXPECT_THAT(EntriesOf(GetCityList()), ElementsAre(std::pair("Harbour Town", "0"), std::pair("Oakridge", "1"),
                                                      std::pair(std::string(31, 'x'), "2")));
}

TEST_F(PermissionValueLists, PickListsCountriesAndStatesComeFromTheHost)
{
    OpenCompany();
    EXPECT_THAT(EntriesOf(GetMorvPPartTimeTypeList()),
                ElementsAre(std::pair("N/A", "0"), std::pair("Full time", "1"), std::pair("Part time", "2")));
    EXPECT_THAT(EntriesOf(GetEmployeeValueList(112)), SizeIs(4));
    for (char* (*list)() : {GetEmployeeExemptList, GetMaritalStatusTypeList, GetI9OnFileList, GetEmployeePayPeriodType,
                            GetEmploymentTypeList})
        EXPECT_THAT(EntriesOf(list()), Not(IsEmpty()));
    The<PickLists>().lists.erase(1307);
    EXPECT_EQ(TakeLocal(GetEmployeeExemptList()), "");
    Fail("PickListIDLoadResource");
    EXPECT_EQ(TakeLocal(GetEmployeeValueList(32)), "");
    Fail("PickListIDLoadResource", Fault::Exception);
    EXPECT_EQ(TakeLocal(GetEmployeeValueList(32)), "<null>");
    EXPECT_EQ(LoggedErrors().back(), "DLPDataMgr::GetMaritalStatusTypeList exception: injected fault");

    const Entries countries = EntriesOf(GetCountryList());
    EXPECT_THAT(countries.front(), testing::Pair("United States", "0"));
    EXPECT_THAT(countries, Not(Contains(testing::Pair("", testing::_))));
    const Entries states = EntriesOf(GetStateList());
    EXPECT_THAT(states.front(), testing::Pair("AL", "1"));
    EXPECT_THAT(states, Not(Contains(testing::Pair("", testing::_))));
}

FAULT_SWEEP(PermissionLists, {.name = "FieldsAndValues",
                              .arrange =
                                  [] {
                                      OpenCompany();
                                      DefineCustomFields();
                                      AddEmployee({.name = "Ada", .city = "Harbour Town"});
                                  },
                              .act =
                                  [] {
                                      TakeLocal(GetEmployeeFieldList());
                                      TakeLocal(GetEmployeeValueList(208));
                                      TakeLocal(GetEmployeeValueList(24));
                                      TakeLocal(GetEmployeeValueList(28));
                                      TakeLocal(GetCustomerValueList(1));
                                  }});

} // namespace
