#include "platform/windows/Heaps.h"
#include "standin/control/Clock.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Facts.h"
#include "standin/control/Migration.h"
#include "standin/control/Preferences.h"
#include "standin/control/Users.h"
#include "standin/control/Variables.h"
#include "tessara/setup.h"
#include "tests/support/FaultSweep.h"

#include <functional>

using testing::_;

namespace {

using MigrationExports = HostTest;

TEST_F(MigrationExports, ThePreMigrationChecksReachTheLibraryAndReadBack)
{
    EXPECT_EQ(TakeLocal(GetPreMigrationReadinessJson(nullptr, "Caf\xE9")), "{\"ready\":\"false\"}");
    EXPECT_THAT(LastCallTo("getPreMigrationReadinessJson"), ElementsAre("", "Caf\xE9"));
    EXPECT_EQ(TakeLocal(PerformFixAction(7, "merge")), "fixed 7:merge");
    EXPECT_EQ(TakeLocal(GetPreMigrationTaskDataJson(7, nullptr)), "{\"task\":\"7\"}");
    EXPECT_THAT(LastCallTo("getPreMigrationTaskDataJson"), ElementsAre("7", ""));

    EXPECT_FALSE(IsPreMigrationTaskMarkedDone(7));
    EXPECT_TRUE(MarkPreMigrationTask(7, true));
    EXPECT_TRUE(IsPreMigrationTaskMarkedDone(7));
    EXPECT_TRUE(PerformFullPreMigrationFix(9));
    EXPECT_TRUE(IsPreMigrationTaskMarkedDone(9));
    EXPECT_TRUE(MarkPreMigrationTask(9, false));
    EXPECT_FALSE(IsPreMigrationTaskMarkedDone(9));
    EXPECT_EQ(TakeLocal(GetPreMigrationCompletedTaskDataJson(7)), "{\"task\":\"7\",\"done\":\"true\"}");
    EXPECT_EQ(TakeLocal(GetPreMigrationReadinessJson("", "")), "{\"ready\":\"true\"}");

    EXPECT_TRUE(GoToActionTab(3));
    EXPECT_THAT(LastCallTo("goToRequiredActionWindow"), ElementsAre("3"));
    EXPECT_EQ(TakeLocal(GetAdditionalInfo(3)), "information of 3");
    EXPECT_EQ(TakeLocal(ExportAllFixDataToXlsx()), "C:\\Exports\\fixes.xlsx");
    EXPECT_FALSE(GetSandboxMigrationInProgress());
    SetSandboxMigrationInProgress(true);
    EXPECT_TRUE(GetSandboxMigrationInProgress());
}

TEST_F(MigrationExports, TheUnguardedChecksLetTheLibrarysExceptionsPass)
{
    Fail("getPreMigrationReadinessJson", Fault::Exception);
    Fail("markPreMigrationTask", Fault::Exception);
    EXPECT_THROW(GetPreMigrationReadinessJson("a", "b"), InjectedFault);
    EXPECT_THROW(MarkPreMigrationTask(1, true), InjectedFault);
}

struct GuardedExport
{
    const char* name;
    std::function<std::string()> call; // the export's answer, as text
    const char* libraryCall;
    std::string answer;
    std::string afterException;
    std::string standardLog;
    std::string otherLog;
};

std::string Number(int value)
{
    return std::to_string(value);
}

const GuardedExport kGuardedExports[] = {
    {"BMExportMetadata", [] { return TakeLocal(BMExportMetadata("{\"a\":1}")); }, "SaveMetaData",
     "metadata saved:{\"a\":1}", "<null>",
     "BulkMigration::Error - MethodName=BMExportMetadata, Severe_Error=True, Error_Message=MorvDT2NimbraBridge : "
     "caught exception while saving metadata for BM!! exception  : injected fault",
     "BulkMigration::Error - MethodName=BMExportMetadata, Severe_Error=True, Error_Message=MorvDT2NimbraBridge : "
     "caught exception while saving metadata for BM."},
    {"BMExportAccountingData", [] { return TakeLocal(BMExportAccountingData()); }, "ExportAccountingData",
     "C:\\Exports\\accounting.json", "<null>",
     "BulkMigration::Error - MethodName=BMExportAccountingData, Severe_Error=True, Error_Message=MorvDT2NimbraBridge : "
     "caught exception while calling BMExportAccountingData.  exception  : injected fault",
     "BulkMigration::Error - MethodName=BMExportAccountingData, Severe_Error=True, Error_Message=MorvDT2NimbraBridge : "
     "caught exception while calling BMExportAccountingData."},
    {"BMExportPayRollData", [] { return TakeLocal(BMExportPayRollData("2024", 0)); }, "SavePayrollData",
     "payroll saved:", "<null>",
     "BulkMigration::Error - MethodName=BMExportPayRollData, Severe_Error=True, Error_Message=MorvDT2NimbraBridge : "
     "caught exception while saving payroll values for BM!! exception  : injected fault",
     "BulkMigration::Error - MethodName=BMExportPayRollData, Severe_Error=True, Error_Message=MorvDT2NimbraBridge : "
     "caught exception while saving payroll values for BM."},
    {"GetPayRollData", [] { return TakeLocal(GetPayRollData("2024", 0)); }, "CoCreateInstance", "", "",
     "DesktopMigration::Error - MethodName=GetPayRollData, Severe_Error=False, Error_Message=MorvDT2NimbraBridge : "
     "caught exception while fetching payroll values for DTM!! exception  : injected fault",
     "DesktopMigration::Error - MethodName=GetPayRollData, Severe_Error=False, Error_Message=MorvDT2NimbraBridge : "
     "caught exception while fetching payroll values for DTM."},
    {"ExportEmployeeDataToExcel", [] { return TakeLocal(ExportEmployeeDataToExcel()); },
     "ExportEmployeeDataToExcelWorkbook", "C:\\Exports\\employees.xlsx", "<null>",
     "DesktopMigration::Error - MethodName=ExportEmployeeDataToExcel, Severe_Error=True, "
     "Error_Message=MorvDT2NimbraBridge : caught exception while exporting employe data to excel.",
     "DesktopMigration::Error - MethodName=ExportEmployeeDataToExcel, Severe_Error=True, "
     "Error_Message=MorvDT2NimbraBridge : caught exception while exporting employe data to excel."},
    {"ImportEmployeeDataToDB", [] { return TakeLocal(ImportEmployeeDataToDB()); }, "ImportEmployeeDataToDatabase",
     "employees imported", "<null>",
     "DesktopMigration::Error - MethodName=ImportEmployeeDataToDB, Severe_Error=True, "
     "Error_Message=MorvDT2NimbraBridge : caught exception while importing employee data to database.",
     "DesktopMigration::Error - MethodName=ImportEmployeeDataToDB, Severe_Error=True, "
     "Error_Message=MorvDT2NimbraBridge : caught exception while importing employee data to database."},
    {"GetConnectedAppsData", [] { return TakeLocal(GetConnectedAppsData()); }, "ExtractConnectedAppsData", "[]", "",
     "DesktopMigration::Error - MethodName=GetConnectedAppsData, Severe_Error=False, "
     "Error_Message=MorvDT2NimbraBridge : caught exception while fetching connected APPs data for DTM!! exception  : "
     "injected fault",
     "DesktopMigration::Error - MethodName=GetConnectedAppsData, Severe_Error=False, "
     "Error_Message=MorvDT2NimbraBridge : caught exception while fetching connected APPs data for DTM."},
    {"BMOpenFileSaveDialog", [] { return TakeLocal(BMOpenFileSaveDialog()); }, "DoFileSaveDlg",
     "C:\\Companies\\Company.ZPK", "<null>",
     "BulkMigration::Error - MethodName=BMOpenFileSaveDialog, Severe_Error=True, Error_Message=MorvDT2NimbraBridge : "
     "caught exception while saving the .ZPK file for BM!! exception  : injected fault",
     "BulkMigration::Error - MethodName=BMOpenFileSaveDialog, Severe_Error=True, Error_Message=MorvDT2NimbraBridge : "
     "caught exception while saving the .ZPK file for BM."},
    {"BMInitializeEncryptionKeys", [] { return Number(BMInitializeEncryptionKeys()); }, "InitializeEncryptionKeys", "1",
     "0",
     "BulkMigration::Error - MethodName=BMInitializeEncryptionKeys, Severe_Error=True, "
     "Error_Message=MorvDT2NimbraBridge : caught exception while calling BMInitializeEncryptionKeys.  exception  : "
     "injected fault",
     "BulkMigration::Error - MethodName=BMInitializeEncryptionKeys, Severe_Error=True, "
     "Error_Message=MorvDT2NimbraBridge : caught exception while calling BMInitializeEncryptionKeys."},
    {"BMEncryptData", [] { return TakeLocal(BMEncryptData("4111")); }, "EncryptData", "encrypted:4111", "<null>",
     "BulkMigration::Error - MethodName=BMEncryptData, Severe_Error=True, Error_Message=MorvDT2NimbraBridge : caught "
     "exception while calling BMEncryptData.  exception  : injected fault",
     "BulkMigration::Error - MethodName=BMEncryptData, Severe_Error=True, Error_Message=MorvDT2NimbraBridge : caught "
     "exception while calling BMEncryptData."},
    {"GetEncryptedKeyList", [] { return TakeLocal(GetEncryptedKeyList()); }, "GetEncryptedKeyLists", "keys", "",
     "DesktopMigration::Error - MethodName=GetEncryptedKeyList, Severe_Error=False, Error_Message=MorvDT2NimbraBridge "
     ": caught exception while fetching encrypted key list for DTM!! exception  : injected fault",
     "DesktopMigration::Error - MethodName=GetEncryptedKeyList, Severe_Error=False, Error_Message=MorvDT2NimbraBridge "
     ": caught exception while fetching GetEncryptedKeyList for DTM."},
    {"BMIsExtAccountant", [] { return Number(BMIsExtAccountant()); }, "GetCurrentUser", "1", "0",
     "BulkMigration::Error - MethodName=BMIsExtAccountant, Severe_Error=True, Error_Message=MorvDT2NimbraBridge : "
     "caught exception while calling BMIsExtAccountant.  exception  : injected fault",
     "BulkMigration::Error - MethodName=BMIsExtAccountant, Severe_Error=True, Error_Message=MorvDT2NimbraBridge : "
     "caught exception while calling BMIsExtAccountant."},
    {"BMIsSecAdmin", [] { return Number(BMIsSecAdmin()); }, "isUserSecAdmin", "1", "0",
     "BulkMigration::Error - MethodName=BMIsSecAdmin, Severe_Error=True, Error_Message=MorvDT2NimbraBridge : caught "
     "exception while calling BMIsSecAdmin.  exception  : injected fault",
     "BulkMigration::Error - MethodName=BMIsSecAdmin, Severe_Error=True, Error_Message=MorvDT2NimbraBridge : caught "
     "exception while calling BMIsSecAdmin."},
    {"BMGetUserPermissionSet", [] { return TakeLocal(BMGetUserPermissionSet()); }, "getUserPermissionSet",
     "{\"permissions\":\"all\"}", "<null>",
     "BulkMigration::Error - MethodName=BMGetUserPermissionSet, Severe_Error=True, Error_Message=MorvDT2NimbraBridge : "
     "caught exception while calling BMGetUserPermissionSet.  exception  : injected fault",
     "BulkMigration::Error - MethodName=BMGetUserPermissionSet, Severe_Error=True, Error_Message=MorvDT2NimbraBridge : "
     "caught exception while calling BMGetUserPermissionSet."},
    {"GetFactsValue", [] { return TakeLocal(GetFactsValue("CompanyType")); }, "IPDFact::GetFactValue", "Retail", "",
     "DesktopMigration::Error - MethodName=GetFactsValue, Severe_Error=False, Error_Message=MorvDT2NimbraBridge : "
     "caught exceptiong while fetching facts value of CompanyType for DTM!! exception  : injected fault",
     "DesktopMigration::Error - MethodName=GetFactsValue, Severe_Error=False, Error_Message=MorvDT2NimbraBridge : "
     "caught exceptiong while fetching facts value of CompanyType for DTM."},
    {"GetMorvValue", [] { return TakeLocal(GetMorvValue("EmployeeCount", "morvw:payroll")); },
     "AppFW::IConditionEvaluator::Evaluate", "12", "",
     "DesktopMigration::Error - MethodName=GetMorvValue, Severe_Error=False, Error_Message=MorvDT2NimbraBridge : Error "
     "fetching values of EmployeeCount for DTM.!! exception  : injected fault",
     "DesktopMigration::Error - MethodName=GetMorvValue, Severe_Error=False, Error_Message=MorvDT2NimbraBridge : Error "
     "fetching values of EmployeeCount for DTM."},
    {"corsaVersionInstalledInPC", [] { return TakeLocal(corsaVersionInstalledInPC()); }, "corsaVersionInstalled",
     "2.1.0", "<null>",
     "DesktopMigration::Error - MethodName=corsaVersionInstalledInPC, Severe_Error=True, "
     "Error_Message=MorvDT2NimbraBridge : caught exception while getting installed corsa version. exception  : "
     "injected fault",
     "DesktopMigration::Error - MethodName=corsaVersionInstalledInPC, Severe_Error=True, "
     "Error_Message=MorvDT2NimbraBridge : caught exception while getting installed corsa version."},
    {"BMGetCyclicExpId", [] { return TakeLocal(BMGetCyclicExpId()); }, "BMGetCyclicExperienceId", "cycle-3", "<null>",
     "BulkMigration::Error - MethodName=BMGetCyclicExpId, Severe_Error=True, Error_Message=MorvDT2NimbraBridge : "
     "caught exception while getting cyclic Exp Id!! exception  : injected fault",
     "BulkMigration::Error - MethodName=BMGetCyclicExpId, Severe_Error=True, Error_Message=MorvDT2NimbraBridge : "
     "caught exception while getting cyclic Exp Id"},
    {"BMSetCyclicExpId", [] { return Number(BMSetCyclicExpId("cycle-4")); }, "BMSetCyclicExperienceId", "1", "0",
     "BulkMigration::Error - MethodName=BMSetCyclicExpId, Severe_Error=True, Error_Message=MorvDT2NimbraBridge :caught "
     "exception while saving cyclic Exp Id!! exception  : injected fault",
     "BulkMigration::Error - MethodName=BMSetCyclicExpId, Severe_Error=True, Error_Message=MorvDT2NimbraBridge : "
     "caught exception while saving cyclic Exp Id"},
};

void ArrangeGuardedExports()
{
    OpenCompany();
    SetSwitch("DTM_Instrumentation", "ConnectedAppsDataMigration");
    CurrentUser().accountant = true;
    The<FactsEngine>().facts["CompanyType"] = "Retail";
    The<Variables>().values["EmployeeCount"] = LONG{12};
    The<Migration>().cyclicExperienceId = "cycle-3";
}

// Each guarded export answers, then gives its neutral value and logs one text for a standard exception and another
// for any other.
TEST_F(MigrationExports, EachGuardedExportAnswersOrLogsItsOwnFailure)
{
    ArrangeGuardedExports();
    for (const GuardedExport& road : kGuardedExports)
    {
        ClearFaults();
        ClearLog();
        EXPECT_EQ(road.call(), road.answer) << road.name;
        EXPECT_THAT(LoggedErrors(), IsEmpty()) << road.name;

        Fail(road.libraryCall, Fault::Exception);
        EXPECT_EQ(road.call(), road.afterException) << road.name;
        Fail(road.libraryCall, Fault::Foreign);
        EXPECT_EQ(road.call(), road.afterException) << road.name;
        EXPECT_THAT(LoggedErrors(), ElementsAre(road.standardLog, road.otherLog)) << road.name;
    }
}

TEST_F(MigrationExports, NullTextsAreRefusedOrCountAsEmpty)
{
    EXPECT_EQ(BMExportMetadata(nullptr), nullptr);
    EXPECT_EQ(BMEncryptData(nullptr), nullptr);
    EXPECT_THAT(LoggedErrors(), ElementsAre("BulkMigration::Error - metadata is NULL",
                                            "BulkMigration::Error - toBeEncrypted data is NULL"));
    EXPECT_EQ(TakeLocal(GetFactsValue(nullptr)), "");
    EXPECT_EQ(CallCount("SaveMetaData") + CallCount("EncryptData") + CallCount("IPDFact::GetFactValue"), 0u);

    SetBatchMigrationV2ExpId(nullptr);
    EXPECT_THAT(LastCallTo("BMSetBatchMigrationV2ExpId"), ElementsAre(""));
    EXPECT_EQ(TakeLocal(encryptSensitiveDataForDTMPayroll(nullptr)), "sensitive 13:");
}

struct PayrollYearCase
{
    const char* text;
    const char* asked;
};

TEST_F(MigrationExports, APayrollYearOutsideFourDigitsIsThisYear)
{
    SetToday(IsoDate("2025-06-30"));
    const PayrollYearCase cases[] = {{"abc", "2025"},   {nullptr, "2025"}, {"999", "2025"},
                                     {"10000", "2025"}, {"1000", "1000"},  {"9999", "9999"}};
    for (const auto& [text, asked] : cases)
    {
        EXPECT_EQ(TakeLocal(GetPayRollData(text, 0)), "");
        EXPECT_THAT(LastCallTo("_XMLFile::GetPayrollXML"), ElementsAre(asked)) << (text ? text : "<null>");
    }
}

TEST_F(MigrationExports, OnlyKindOneReadsThePayrollEncrypted)
{
    The<PayrollSource>().xmlByYear["2024"] = L"<Payroll year=\"2024\">Caf\u00E9</Payroll>";
    for (const int kind : {0, 1, 2})
    {
        ClearJournal();
        EXPECT_EQ(TakeLocal(GetPayRollData("2024", kind)), "<Payroll year=\"2024\">Caf\xE9</Payroll>") << kind;
        EXPECT_EQ(CallCount("_EncryptedXMLFile::GetPayrollXML"), kind == 1 ? 1u : 0u) << kind;
        EXPECT_EQ(CallCount("_XMLFile::GetPayrollXML"), kind == 1 ? 0u : 1u) << kind;
    }
    EXPECT_THAT(Logged(Util::kLogInformation), Contains("MorvDT2Nimbra: getPayrollXMLData - Fetching Payroll Data"));
    EXPECT_THAT(The<PayrollSource>().states, IsEmpty());
}

TEST_F(MigrationExports, APayrollSourceThatCannotBeMadeSavesAnEmptyPayroll)
{
    Fail("CoCreateInstance");
    EXPECT_EQ(TakeLocal(BMExportPayRollData("2024", 1)), "payroll saved:");
    EXPECT_THAT(LastCallTo("SavePayrollData"), ElementsAre(""));
    EXPECT_THAT(
        LoggedErrors(),
        ElementsAre("DesktopMigration::Error - MethodName = getPayrollXMLData, Severe_Error = False, Error_Message = "
                    "MorvDT2Nimbra: ExcelPayrollDataSource:_EncryptedXMLFile failed to generate",
                    StartsWith("DesktopMigration::Error - MethodName=getPayrollXMLData, Severe_Error=True, "
                               "Error_Message=MorvDT2Nimbra: getPayrollXml - Exception in exporting payroll - "),
                    StartsWith("DesktopMigration::Error - MethodName=GetPayRollData, Severe_Error=True, "
                               "Error_Message=MorvDT2NimbraBridge : caught exception while fetching payroll data for "
                               "DTM. exception  : ")));
}

TEST_F(MigrationExports, AFailedEncryptedReadIsToldFalse)
{
    Fail("_EncryptedXMLFile::GetPayrollXML");
    EXPECT_EQ(TakeLocal(GetPayRollData("2024", 1)), "");
    EXPECT_THAT(The<PayrollSource>().states, ElementsAre(L"false"));
    ClearFaults();
    Fail("_XMLFile::GetPayrollXML");
    EXPECT_EQ(TakeLocal(GetPayRollData("2024", 0)), "");
    EXPECT_THAT(The<PayrollSource>().states, SizeIs(1)) << "the plain source has no state to set";
}

TEST_F(MigrationExports, TheSaveDialogProposesTheCompanyFilesNameWithoutItsExtension)
{
    OpenCompany();
    const std::pair<const char*, const char*> cases[] = {{"C:\\Data\\My.Co.MORVW", "C:\\Data\\My.Co"},
                                                         {"C:\\Data\\Company", "C:\\Data\\Company"},
                                                         {"C:\\My.Data\\Company", "C:\\My.Data\\Company"}};
    for (const auto& [path, proposed] : cases)
    {
        The<CompanyState>().path = path;
        EXPECT_EQ(TakeLocal(BMOpenFileSaveDialog()), std::string(proposed) + ".ZPK");
        EXPECT_THAT(LastCallTo("DoFileSaveDlg"), ElementsAre(_, _, "Save as ZPK file", "Compressed file format (*.ZPK)",
                                                             "ZPK", proposed, "1", "HAP_NO_HAP_ID", "<null>"));
    }
    The<CompanyState>().path = "C:\\" + std::string(300, 'n') + ".mvw";
    const std::string chosen = TakeLocal(BMOpenFileSaveDialog());
    EXPECT_EQ(LastCallTo("DoFileSaveDlg")[5].size(), 259u);
    EXPECT_EQ(chosen.size(), 259u) << "the dialog's record holds no more";

    Script("DoFileSaveDlg", false);
    char* const cancelled = BMOpenFileSaveDialog();
    ASSERT_NE(cancelled, nullptr);
    EXPECT_EQ(LocalSize(cancelled), 1u);
    EXPECT_EQ(TakeLocal(cancelled), "");
}

TEST_F(MigrationExports, ASwitchedOffFeatureAsksNothing)
{
    EXPECT_EQ(TakeLocal(GetConnectedAppsData()), "");
    EXPECT_EQ(CallCount("ExtractConnectedAppsData"), 0u);
}

TEST_F(MigrationExports, AValueIsTheEvaluatorsAfterTheCommandsAreOffered)
{
    The<Variables>().values["PayrollItems"] = std::string("Salary");
    EXPECT_EQ(TakeLocal(GetMorvValue("PayrollItems", nullptr)), "Salary");
    EXPECT_EQ(CallCount("BrowserCDS::GetInstance"), 0u);
    EXPECT_EQ(TakeLocal(GetMorvValue("PayrollItems", "morvw:payroll")), "Salary");
    EXPECT_THAT(LastCallTo("BrowserCDS::MaybeExtendBrowserCDSCommands"), ElementsAre("morvw:payroll"));
    EXPECT_EQ(TakeLocal(GetMorvValue("Unknown", "")), "");
    Fail("Util::SystemObjectRegistrar::Find");
    EXPECT_EQ(TakeLocal(GetMorvValue("PayrollItems", nullptr)), "") << "no evaluator";
    EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(MigrationExports, TheBatchMigrationIsInProgressWhileItsIdIsSet)
{
    EXPECT_FALSE(GetBatchMigrationV2InProgress());
    SetBatchMigrationV2ExpId("batch-17");
    EXPECT_TRUE(GetBatchMigrationV2InProgress());
    EXPECT_EQ(TakeLocal(GetBatchMigrationV2ExpId()), "batch-17");
    SetBatchMigrationV2ExpId("");
    EXPECT_FALSE(GetBatchMigrationV2InProgress());

    EXPECT_EQ(BMSetCyclicExpId("cycle-9"), 1);
    EXPECT_EQ(TakeLocal(BMGetCyclicExpId()), "cycle-9");
    Fail("BMSetCyclicExperienceId");
    EXPECT_EQ(BMSetCyclicExpId("cycle-10"), 0) << "a failed status";
    EXPECT_EQ(TakeLocal(BMGetCyclicExpId()), "cycle-9");
}

TEST_F(MigrationExports, AFolderPathIsAsTheLibraryLeftItAndAFailureIsLogged)
{
    Util::TString exports;
    Util::TString attachments;
    BMGetExportFolderPath(exports, true);
    GetAttachDocumentFolderPath(attachments);
    EXPECT_EQ(exports, "C:\\Exports\\Batch");
    EXPECT_EQ(attachments, "C:\\Exports\\Attachments");
    EXPECT_THAT(LoggedErrors(), IsEmpty());

    Fail("BMGetExportFilePath");
    Fail("GetAttachmentFolderPath");
    BMGetExportFolderPath(exports, false);
    GetAttachDocumentFolderPath(attachments);
    EXPECT_EQ(exports, "C:\\Exports");
    Fail("GetAttachmentFolderPath", Fault::Exception);
    GetAttachDocumentFolderPath(attachments);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("BulkMigration::Error -  MethodName=BMGetExportFolderPath, Severe_Error=True, "
                            "Error_Message=MorvDT2NimbraBridge : unable to BMGetExportFilePath ",
                            "AttachmentMigration::Error -  MethodName=GetAttachDocumentFolderPath, Severe_Error=True, "
                            "Error_Message=MorvDT2NimbraBridge : unable to GetAttachDocumentFolderPath ",
                            "AttachmentMigration::Error - MethodName=GetAttachDocumentFolderPath, Severe_Error=True, "
                            "Error_Message=MorvDT2NimbraBridge : caught exception while getting attachment folder "
                            "path! exception  : injected fault"));
}

TEST_F(MigrationExports, TheCompanyNameAndTheAccountantComeFromTheOpenCompany)
{
    Util::TString name = "before";
    BMGetCompanyFileName(name);
    EXPECT_EQ(name, "") << "no company";
    EXPECT_EQ(BMIsExtAccountant(), 0);
    OpenCompany();
    SetPref("CompanyName", "Caf\xE9 Lumi\xE8re");
    BMGetCompanyFileName(name);
    EXPECT_EQ(name, "Caf\xE9 Lumi\xE8re");
    EXPECT_EQ(BMIsExtAccountant(), 0);
    CurrentUser().accountant = true;
    EXPECT_EQ(BMIsExtAccountant(), 1);
}

TEST_F(MigrationExports, PayrollEncryptionTurnsItselfOnAndHandsBackWhatTheLibraryLeft)
{
    EXPECT_FALSE(BMIsDTMEncryptionEnabled());
    EXPECT_TRUE(initializeAESCryptographyForDTMPayroll());
    EXPECT_TRUE(BMIsDTMEncryptionEnabled());
    EXPECT_THAT(CallOrder({"DTMEncryption::"}),
                ElementsAre("DTMEncryption::IsDTMEncryptionEnabled", "DTMEncryption::SetDTMEncryptionEnabledFlag",
                            "DTMEncryption::InitialiseAESCryptoGraphyAndSetKeys",
                            "DTMEncryption::IsDTMEncryptionEnabled"));
    EXPECT_EQ(TakeLocal(encryptSensitiveDataForDTMPayroll("123-45-6789")), "sensitive 13:123-45-6789");
    EXPECT_EQ(TakeLocal(getEncryptedKeyListForDTMPayroll()), "encoded keys");
    Fail("DTMEncryption::EncryptAndEncodeAESKeys");
    EXPECT_EQ(TakeLocal(getEncryptedKeyListForDTMPayroll()), "") << "a failed status left no keys";
    The<Migration>().encryptionFailedForAField = true;
    EXPECT_TRUE(BMDidEncryptionFailForAnyField());
}

void ExportEverything()
{
    TakeLocal(BMExportMetadata("{}"));
    TakeLocal(BMExportAccountingData());
    TakeLocal(BMExportPayRollData("2024", 1));
    TakeLocal(GetConnectedAppsData());
    TakeLocal(BMOpenFileSaveDialog());
    TakeLocal(GetMorvValue("EmployeeCount", "morvw:payroll"));
    TakeLocal(GetFactsValue("CompanyType"));
    BMSetCyclicExpId("cycle-1");
    TakeLocal(BMGetCyclicExpId());
    BMIsExtAccountant();
    Util::TString path;
    BMGetExportFolderPath(path, true);
    GetAttachDocumentFolderPath(path);
}

FAULT_SWEEP(MigrationExports, {.name = "ExportEverything", .arrange = ArrangeGuardedExports, .act = ExportEverything});

} // namespace
