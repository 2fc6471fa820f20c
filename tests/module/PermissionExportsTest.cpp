#include "standin/control/Library.h"
#include "tests/support/HostTest.h"

namespace {

using PermissionExports = HostTest;

TEST_F(PermissionExports, ThePlainExportsAreInTheLibraryUnderTheirNames)
{
    const LoadedLibrary library(TESSARA_LIBRARY);
    for (const char* name : {"GetGroup",
                             "GetGroups",
                             "GetGroupsWithActions",
                             "SaveGroupActionsToDB",
                             "SaveGroupToDB",
                             "UpdateGroupToDB",
                             "GetFilteredEntityList",
                             "DeleteGroupById",
                             "IsGroupUsedByDLP",
                             "IsGroupNameExisting",
                             "HasPermissionToCreateGroup",
                             "HasPermissionToEditGroups",
                             "HasPermissionToViewGroups",
                             "TrackDLPGroupRoleEvents",
                             "GetCustomerFieldList",
                             "GetEmployeeFieldList",
                             "GetVendorFieldList",
                             "GetCustomFieldValuesList",
                             "GetCustomerValueList",
                             "GetEmployeeValueList",
                             "GetVendorValueList",
                             "GetCustomerTypeList",
                             "GetSalesRepList",
                             "GetSalesTaxCodeList",
                             "GetSalesTaxItemList",
                             "GetCurrencyList",
                             "GetVendorTypeList",
                             "GetVendorTermsList",
                             "GetClassesList",
                             "GetPayrollScheduleList",
                             "GetSupervisorList",
                             "GetCityList",
                             "GetCountryList",
                             "GetStateList",
                             "GetStatusList",
                             "GetVendor1099EligibilityList",
                             "GetMorvPPartTimeTypeList",
                             "GetEmployeeExemptList",
                             "GetMaritalStatusTypeList",
                             "GetI9OnFileList",
                             "GetEmployeePayPeriodType",
                             "GetEmploymentTypeList",
                             "LaunchDLPManageGroupsUI",
                             "LaunchCustGroupWindow",
                             "LaunchEmployeeGroupWindow",
                             "LaunchVendorGroupWindow",
                             "ShowDLPOTMMsg"})
        EXPECT_NO_THROW(library.Export<void()>(name)) << name;
}

// The host and the permission windows link against the bridge's members of the permission classes.
TEST_F(PermissionExports, TheGroupRuleAndActionMembersAreInTheLibrary)
{
    const LoadedLibrary library(TESSARA_LIBRARY);
    for (const char* name :
         {"_ZTV5Group", "_ZN5GroupC1ERKS_", "_ZN5GroupaSERKS_", "_ZN5Group7AddRuleEP4Rule",
          "_ZNK5Group12GetGroupNameB5cxx11Ev", "_ZN5Group8SetRulesESt6vectorIP4RuleSaIS2_EE", "_ZNK5Group8GetRulesEv",
          "_ZN4RuleC1ERKS_", "_ZN4RuleC1EOS_", "_ZN4RuleaSERKS_", "_ZN4RuleaSEOS_", "_ZN4RuleD1Ev",
          "_ZN4Rule8AddValueENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE", "_ZNK4Rule9GetValuesB5cxx11Ev",
          "_ZN11GroupActionC1Ev", "_ZN11GroupActionC1EP5Groupi", "_ZNK11GroupAction8getGroupEv",
          "_ZNK11GroupAction13getActiontypeEv"})
        EXPECT_NO_THROW(library.Export<void()>(name)) << name;
}

} // namespace
