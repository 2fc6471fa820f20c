#pragma once

// Company set-up and facts about the installation. Narrow text is in the system code page; a comment says who frees a
// returned text.

#include "platform/host/UtilitiesLib/TString.h"
#include "platform/windows/Types.h"
#include "tessara/export.h"

#include <string>
#include <vector>

// The set-up tasks window. Each launcher gives the hosted window's handle.

TESSARA_EXPORT HWND LaunchSetUpUIFromESI(HWND parent, int x, int y, int width, int height);
TESSARA_EXPORT HWND LaunchSetUpUINotFromESI(HWND parent, int x, int y, int width, int height);
TESSARA_EXPORT HWND LaunchSetUpMarketingPage(HWND parent, int x, int y, int width, int height);
TESSARA_EXPORT HWND LaunchSetUpMarketingPageShowProgress(HWND parent, int x, int y, int width, int height);
// Registers nothing: the callbacks of an earlier launch stay in force.
TESSARA_EXPORT HWND LaunchImportLeadsFromSetup(HWND parent, int x, int y, int width, int height);
// Pushes the counts of the set-up tasks.
TESSARA_EXPORT void getData();
// The window that the managed side keeps; null until it is stored.
TESSARA_EXPORT void SetParentWindowHandle(HWND window);
TESSARA_EXPORT HWND GetParentWindowHandle();

// New companies and their business information. The business XML is narrow text whose first character is not part
// of the document.

// Creates the company file at the path, to which ".morvw" is added, and applies the business XML to it. False only
// when the path does not fit, the open company cannot be closed or the file cannot be made.
TESSARA_EXPORT bool CreateCompany(const char* path, const char* businessXml, int* accounts, int count, HWND owner);
// Applies the business XML to the open company. False when nothing was applied.
TESSARA_EXPORT bool SaveCompanyInfo(const char* businessXml);
// Hands the quick set-up window the default folder of company files and the country.
TESSARA_EXPORT bool QuickSetupInitializeMiscFields();
// Hands the quick set-up window the text of the named ADR page. Always true.
TESSARA_EXPORT bool GetADRContent(const char* name);
TESSARA_EXPORT bool GetQuickSetupEnteredExpressSetup();

// Imports from the set-up tasks window. Each text is narrow XML without a declaration, whose root's children are
// the records. The status is below 0 when the text does not load, a record cannot be read, or (for accounts) the
// locks are refused; otherwise the account and item imports refresh the set-up tasks counts. A record that cannot be
// made is left out.

TESSARA_EXPORT LONG MorvImportAccounts(const char* xml);
TESSARA_EXPORT LONG MorvImportContacts(const char* xml);
// Kind 1 makes services, 2 non-inventory parts, any other inventory parts while inventory is on.
TESSARA_EXPORT LONG MorvImportItems(const char* xml, unsigned int kind);
// Adds one name, unless the list has that name already. Always 0.
TESSARA_EXPORT LONG ImportNewContact(Util::TString type, Util::TString companyName, Util::TString name,
                                     Util::TString firstName, Util::TString lastName, Util::TString phone,
                                     Util::TString altPhone, Util::TString email, Util::TString fax,
                                     Util::TString balance, Util::TString month, Util::TString day, Util::TString year,
                                     Util::TString address1, Util::TString address2, Util::TString contactName);

// Windows, commands and main-window steps that the set-up windows ask for. What the commands answer is not looked
// at; the exports with a result give 0 unless their comment says otherwise.

TESSARA_EXPORT HWND LaunchQuickSetUpUI(HWND parent, int x, int y, int width, int height);
TESSARA_EXPORT HWND LaunchQuickSetUpBusinessInfoUI(HWND parent, int x, int y, int width, int height);
TESSARA_EXPORT HWND LaunchSetUpStartWorkUI(HWND parent, int x, int y, int width, int height);
TESSARA_EXPORT HWND LaunchSubscriptionFeaturesSetup(HWND parent, int x, int y, int width, int height);
TESSARA_EXPORT LONG LaunchAddFavoriteReportsWindow();
TESSARA_EXPORT LONG LaunchCustomizeAccountBalancesWindow();
// Asks first whether to make a new company.
TESSARA_EXPORT void StartNewCompany();
TESSARA_EXPORT void UpdateCompanyBusinessInfo();
TESSARA_EXPORT LONG StartWorksCustomSalesForm();
TESSARA_EXPORT LONG StartWorksExecuteMorvCommand(const char* command);
TESSARA_EXPORT LONG StartWorksExecuteMorvCommandDelayed(const char* command);
TESSARA_EXPORT LONG StartWorksLaunchBrowser(const char* url);
TESSARA_EXPORT LONG StartWorksLaunchBrowserModal(const char* url);
TESSARA_EXPORT LONG StartWorksWin();
// For an administrator of a company that is not shared; others are told why not.
TESSARA_EXPORT LONG MorvLaunchPadWin();
TESSARA_EXPORT LONG CollapseLeftNavBar();
TESSARA_EXPORT LONG ExpandLeftNavBar();
TESSARA_EXPORT void EnableFTUForApps();
// 0 runs nothing.
TESSARA_EXPORT LONG ExecuteMorvCommandCmdId(LONG commandId);
TESSARA_EXPORT LONG FocusWindow(HWND window);
TESSARA_EXPORT LONG LaunchCustomizeNavBarWindow();
TESSARA_EXPORT void ShowMorvMessageWithLink(const char* text);
// The address of the text to hand to the partner app's sign-in window.
TESSARA_EXPORT void MorvLaunchOrbixLoginWin(const char** text);
// Does nothing unless both are given.
TESSARA_EXPORT void LaunchCustomBrowserForRSL(const char* url, const char* gridName);
// 0x80004005 only when neither browser can be had.
TESSARA_EXPORT LONG LaunchMorvInternalBrowser(const char* url, const char* extra);

// The set-up checks reminder: an alert about printing checks, named after the moment it was made.
TESSARA_EXPORT void MorvSetupChecksReminder();

// Usage events from the managed windows. Nothing is sent without a tracker; a text event with a null text sends
// nothing where its comment says so.
TESSARA_EXPORT void TrackBillTrackerInfo(const char* text); // not for null
TESSARA_EXPORT void TrackCustomizeViewBalancesEvents(int value);
TESSARA_EXPORT void TrackESDScreenEventsMsg(const char* text); // not for null or empty
TESSARA_EXPORT void TrackFormObjEvent(int value);
TESSARA_EXPORT void TrackHelpLinkClick(const char* text);
TESSARA_EXPORT void TrackLeftNavWPFStringEvents(const char* text);
// "TOVRALOGIN" and "TOVRALOGOUT" also tell the login listeners, while their switch is on.
TESSARA_EXPORT void TrackLoginSync(const char* text);
TESSARA_EXPORT void TrackPayrollGenericEvent(const char* text); // not for null
TESSARA_EXPORT void TrackRibbonEvents(int value);
TESSARA_EXPORT void TrackUserSelection(const char* text);
TESSARA_EXPORT void TrackPAAFEvents(int value);
TESSARA_EXPORT void PAAFEventTracker(int value);

// The installation

// Freed with LocalFree. Null when the host does not know the date.
TESSARA_EXPORT char* GetMorvInstallDate();
TESSARA_EXPORT int GetMorvVersion();
// 1 once the in-product survey has been completed, else 0.
TESSARA_EXPORT std::uint32_t GetSurveyStatus();
TESSARA_EXPORT bool IsInstallMigratorWorkflow();
TESSARA_EXPORT bool IsInstallUpgraderWorkflow();
// At most 19 characters, "Production" unless configured. Freed with LocalFree. Null when configured as empty.
TESSARA_EXPORT char* ReadMigratorEnvConfigString();

// Facts about the machine, one short text each, in the system code page. Each is read afresh; none fails, but gives
// the empty text or the fallback named here.

#ifdef __clang__
// These give the host its own string type; every caller is C++.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif
TESSARA_EXPORT Util::TString GetOSVersCodes(); // major/minor/build/platform/pack major/pack minor/suite bits/type
TESSARA_EXPORT Util::TString GetNumProcessors();
TESSARA_EXPORT Util::TString GetProcessorSpeed(); // in MHz; "0" when unknown
// In units of 1,024,000 bytes.
TESSARA_EXPORT Util::TString GetPhysicalMemory();
TESSARA_EXPORT Util::TString GetVirtualMemory();
// In MiB: the drive "c:\", and all fixed drives together ("0" when there is none).
TESSARA_EXPORT Util::TString GetMorvBootDiskSize();
TESSARA_EXPORT Util::TString GetMorvTotalDiskSize();
TESSARA_EXPORT Util::TString GetScreenXSize();
TESSARA_EXPORT Util::TString GetScreenYSize();
TESSARA_EXPORT Util::TString GetScreenColorDepth();
TESSARA_EXPORT Util::TString GetIEBrowserVersion(); // "major.minor"
// The BIOS's family, maker and SKU, each followed by a blank but the last.
TESSARA_EXPORT Util::TString GetSystemManufacturer();
// The first line of the facts engine's identifier file.
TESSARA_EXPORT Util::TString GetEngineUID();
TESSARA_EXPORT Util::TString GetProductType();     // the edition's name, "UnknownType" for an edition without one
TESSARA_EXPORT Util::TString IsUserWindowsAdmin(); // "1" or "0"
#ifdef __clang__
#pragma clang diagnostic pop
#endif
// The fact of that number, 1 to 16 in the order above with the product's version description as 14, as a BSTR that
// the caller frees; null for any other number. Each fact is read once a process.
TESSARA_EXPORT void GetSystemInfoDetails(BSTR* fact, int number);

// The versions of the product on the machine, as JSON {"MorvVersionInfoList":[{"MajorVersion", "MinorVersion"}...]}:
// a BSTR for the caller to free, or null when no version qualifies. One level searches the product's key and its
// direct sub-keys only. The result is whether the registry could be read, even when a document was made.
TESSARA_EXPORT bool GetInstalledMorvVersionsAsJson(wchar_t*& document, bool oneLevel);

// PowerShell. Each is true when the command ran; its output is put through the output pointer as a BSTR for the
// caller to free. The last text is not read.
TESSARA_EXPORT bool executePSCommand(BSTR command, BSTR* output, BSTR unused);
TESSARA_EXPORT bool executePSCommandList(std::vector<std::wstring>& commands, BSTR* output, BSTR unused);
// Asks for no output.
TESSARA_EXPORT bool executePSCommandNR(BSTR command, BSTR unused);
// The operating system's version, name, build and type.
TESSARA_EXPORT bool PS_GetOSVersionInfo(BSTR* output, BSTR unused);
// The path, of 1 to 259 characters, the signature's status, and the signer certificate's subject, issuer and
// algorithm of one file. The path is taken literally, whatever it holds.
TESSARA_EXPORT bool PS_GetFileCertificateInfo(BSTR path, BSTR* output, BSTR unused);

// The internet client.
TESSARA_EXPORT void CallICOpenUrlBridge(const char* url);
TESSARA_EXPORT bool GetInternetConnectedStateBridge();
// The bank list service's status, -37 when the call fails.
TESSARA_EXPORT LONG SendAndReceiveBankListUpdateInteropBridge(const char* request);

// Fixed facts of this build, each freed with LocalFree.
TESSARA_EXPORT char* GetMajorVersion();
TESSARA_EXPORT char* GetMinorVersion();
TESSARA_EXPORT char* GetVersionString();
TESSARA_EXPORT char* GetBuildNumber();
TESSARA_EXPORT char* GetReleaseString();
TESSARA_EXPORT char* GetMorvBuildLabel();
TESSARA_EXPORT char* GetProjectName();
TESSARA_EXPORT char* GetCountry();
// The running product's build number, as the host gives it.
TESSARA_EXPORT char* GetMorvBuildNo();

// The current user's number, 0 without one.
TESSARA_EXPORT std::uint16_t GetUserID();
// The address of the machine that holds the open company file; "NA" without one.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif
TESSARA_EXPORT Util::TString GetFileIPAddress();
#ifdef __clang__
#pragma clang diagnostic pop
#endif
// True when the company file lies elsewhere than on the database server.
TESSARA_EXPORT bool IsNonRecommendedMode();

// Campaign messaging. The texts are freed with LocalFree.
TESSARA_EXPORT void InitDTM();
TESSARA_EXPORT void DestroyDTM();
TESSARA_EXPORT void ShowCampaign(int first, int second);
TESSARA_EXPORT void SwitchOffDTM(bool off);
// The campaigns' own text, kept whole as a company preference; empty when missing.
TESSARA_EXPORT char* GetCompanyPreference();
TESSARA_EXPORT void SetCompanyPreference(const char* preference);
TESSARA_EXPORT char* GetFactValueForDTM(const char* name);
TESSARA_EXPORT char* GetOCDableDTMServerConfiguration();
// True only when the current user's stored value is the text "true".
TESSARA_EXPORT bool IsDontShow();
TESSARA_EXPORT void MorvIMMonitor(ULONG value);
// Launches nothing while the host is closing.
TESSARA_EXPORT void launchMorvM();
TESSARA_EXPORT void launchMorvIdStitching(std::string& first, std::string& second);

// The managed AES component. A result is left as it was when the component cannot be reached.
TESSARA_EXPORT bool InitialiseAESCryptoGraphy();
TESSARA_EXPORT void GetAESEncryptedData(const Util::TString& data, Util::TString& encrypted);
TESSARA_EXPORT void GetEncodedValueofEncryptedAESKeys(const Util::TString& keys, Util::TString& encoded);
TESSARA_EXPORT void GetCommaSeperatedSecretKeys(Util::TString& keys);

// The Tabex import dialog's window, as the dialog gives it.
TESSARA_EXPORT HWND LaunchTabexImport(HWND parent, int x, int y, int width, int height);
// Today as "03/15/2024". The buffer must hold the date and its terminator.
TESSARA_EXPORT void GetTodayDateforMorvCompanyFile(char* buffer);

// Company facts, the company file, the identity user, the installation and the machine. Each text comes as a LocalAlloc
// copy that the caller frees with LocalFree, null when memory runs out, unless its comment says otherwise. Without an
// open company the texts are empty and the flags false.

// The company preference under the key; null when the host cannot read it.
TESSARA_EXPORT char* GetCFPreferenceValues(const char* key);
TESSARA_EXPORT bool SetCFPreferenceValues(const char* key, const char* value);
TESSARA_EXPORT char* GetMyCompanyName();
TESSARA_EXPORT void SetMyCompanyName(const char* name);
// Such as "S Corporation"; "Other / None" for a business type it does not name.
TESSARA_EXPORT char* GetCompanyType();
TESSARA_EXPORT char* GetIndustryName();
TESSARA_EXPORT char* GetPhoneNumber();
// Line 1, line 2, city, state name and zip, always with four "^" between them.
TESSARA_EXPORT char* GetLegalAddress();
TESSARA_EXPORT bool IsSampleCompanyFile();
// The payments activation's state and its merchant order.
TESSARA_EXPORT void SetCompanyState(const char* state);
TESSARA_EXPORT void SetMerchantOrderID(const char* id);
TESSARA_EXPORT void SetPaafMerchantOrderID(LONG id);
// Stores the status and refreshes the home page.
TESSARA_EXPORT void SetPaafStatusFromESI(short status);
// 0 while the company file is shared by several users.
TESSARA_EXPORT short GetPaafStatus();
TESSARA_EXPORT short GetMorvPaafStatus();
// False from major version 24 on.
TESSARA_EXPORT bool IsPaaFEnabled();
TESSARA_EXPORT void SetVantorEmail(const char* email);
TESSARA_EXPORT void SetVantorPaymentInfoFromESI();

TESSARA_EXPORT char* GetCompanyFilePath();
TESSARA_EXPORT char* GetCompanyFileName();
TESSARA_EXPORT char* GetCompanyFileNameOnly();
TESSARA_EXPORT char* GetSyncRealmId();
TESSARA_EXPORT char* GetRealmIdBeUsedforSetUpbackup();
// The file's sync user, or else its administrator.
TESSARA_EXPORT char* GetSyncPreFillUserName();
TESSARA_EXPORT bool IsDataSyncSetupComplete();
TESSARA_EXPORT char* GetIAMUserFirstName();
TESSARA_EXPORT char* GetIAMUserLastName();
TESSARA_EXPORT void RemoveUserIdentityInformation();
TESSARA_EXPORT int CanSyncDoneFromMorvane();
TESSARA_EXPORT int StartCompanyFileSyncFromMorvane();
// From the data ini; 0 when missing.
TESSARA_EXPORT int GetMorvDataPrivateProfileInt(const char* section, const char* key);
// At most 99 characters of the info file beside the data ini into *out, which the caller frees with DeleteString;
// empty when missing.
TESSARA_EXPORT void GetMorvInfoPrivateProfileString(const char* section, const char* key, char** out);
// 1 with the e-mail id that the licence was signed up with in out, which the caller frees with DeleteString; 0 with
// out null.
TESSARA_EXPORT int GetMorvInstalledEmailId(const char* licenceNumber, char*& out);
TESSARA_EXPORT int GetMorvMajorVersion();
TESSARA_EXPORT int GetReleaseNumber();
TESSARA_EXPORT int GetUserNumber();
TESSARA_EXPORT bool UserHasMAS();
TESSARA_EXPORT bool UserHasCheckScanService();
TESSARA_EXPORT bool UserHasKeyEnterCheckService();
// Whether the current user may see account balances.
TESSARA_EXPORT bool IsUserHavingCOAViewPermission();
// "64" or "32".
TESSARA_EXPORT char* GetMachineBit();
// Major, minor, build and service pack, and the service-pack text into a buffer of at least 128 characters.
TESSARA_EXPORT void GetOSVersion(int& major, int& minor, int& build, int& servicePack, char* text);
TESSARA_EXPORT short GetInternetExplorerVersion();
TESSARA_EXPORT HWND GetMorvMainWindow();

// Company files on the machine and texts in PDF documents

TESSARA_EXPORT unsigned int IsSINStringPresentInPDFForT4(const char* first, const char* second);
TESSARA_EXPORT unsigned int IsStringPresentInPDF(const char* first, const char* second, const char* third);
TESSARA_EXPORT bool AreMorvFilesPresentInSystem();
// Sets guid to the company GUID of the file at the path, a copy that the caller frees with DeleteString; leaves it as
// it was when the file gives none, so set it to null first.
TESSARA_EXPORT void GetCompanyGuidForFile(char*& guid, const char* path);
// The chosen file, which stays the wizard's; null when none was chosen.
TESSARA_EXPORT const wchar_t* LaunchFindCompanyWizard(HWND parent, int x, int y, int width, int height);
// What the last wizard gave: its figure into details and its file; 0 and null before the first.
TESSARA_EXPORT const wchar_t* GetSelectedFileDetails(int* details);
TESSARA_EXPORT void LaunchStandaloneToolSearchWizard(HWND parent);
// The dialog's answer, 0 when cancelled; the chosen path, cut to fit, in the buffer only when not.
TESSARA_EXPORT int OpenFileDialog(char* buffer, int size);
// Each sends its text unchanged as the standard usage event; a null text sends nothing.
TESSARA_EXPORT void TrackAppShellV2Browser(const char* text);
TESSARA_EXPORT void TrackFindCompanyFileInfo(const char* text);
TESSARA_EXPORT void TrackTabexInfo(const char* text);
TESSARA_EXPORT void TrackTovraRealmMerge(const char* text);
TESSARA_EXPORT void TrackPaymentReminders(const char* text);
TESSARA_EXPORT void TrackROAE(const char* text);
TESSARA_EXPORT void TrackSendForms(const char* text);
TESSARA_EXPORT void TrackingToSplunkOnly(const char* text);
TESSARA_EXPORT void trackStepUpEvents(const char* text);

// The features configuration screen and the event uploader

// The current user's start-up flags: "don't show the features sub-screen", and whether it has not been shown yet.
TESSARA_EXPORT bool GetDontShowFeaturesConfigScreenAtStartupPreference();
// 1 sets the flag; any other value clears it.
TESSARA_EXPORT void SetDontShowFeaturesConfigScreenAtStartupPreference(int dontShow);
TESSARA_EXPORT bool GetESDFirstLaunchPref();
TESSARA_EXPORT void SetESDFirstLaunchPref();
TESSARA_EXPORT bool AreAdvancedInventoryItemsConfigured();
TESSARA_EXPORT bool IsAdvancedPricingEnabled();
TESSARA_EXPORT void HandleClose();
TESSARA_EXPORT int IsAdvancedInventorySetupInProgress();
TESSARA_EXPORT int IsAdvancedPricingSetupInProgress();
// Whether the online backup of the open company file is set up.
TESSARA_EXPORT bool IsVaultrySetupDone();
TESSARA_EXPORT void ShowBubbleUnderHelpMenu();
TESSARA_EXPORT bool IsNextGenTrackingEnabled();
TESSARA_EXPORT bool IsMorvNTrackingEnabled();
// A null text is sent as the empty one.
TESSARA_EXPORT void PutEvent(int first, int second, const char* text);
TESSARA_EXPORT bool SplunkStringThruIPD(const char* text, bool flag);
TESSARA_EXPORT void LEDDotNetInitializer(int level, bool flag);
// The open company file's GUID, empty without one, as a copy that the caller frees with DeleteString; also stored
// through the argument.
TESSARA_EXPORT char* GetCompanyGuid(char** guid);

// The text hash

// Gives 1 and the 44 RFC 1113 characters of the text's SHA-256 digest, or 0 and an empty hash.
TESSARA_EXPORT std::uint8_t HashString(Util::TString text, Util::TString& hash);

// The company's move to the online edition. Texts are freed with LocalFree; "text or null" is null after a failure,
// any other text is then empty. Null text arguments count as empty unless a comment says otherwise. The unguarded
// exports, those without a comment on failure, let the migration library's exceptions reach the caller.

// The checks before the move, each task known by the library's number.
TESSARA_EXPORT char* GetPreMigrationReadinessJson(const char* first, const char* second);
TESSARA_EXPORT char* GetPreMigrationTaskDataJson(unsigned int taskId, const char* text);
TESSARA_EXPORT char* GetPreMigrationCompletedTaskDataJson(unsigned int taskId);
TESSARA_EXPORT bool IsPreMigrationTaskMarkedDone(unsigned int taskId);
TESSARA_EXPORT bool MarkPreMigrationTask(unsigned int taskId, bool done);
TESSARA_EXPORT char* PerformFixAction(unsigned int taskId, const char* action);
TESSARA_EXPORT bool PerformFullPreMigrationFix(unsigned int taskId);
TESSARA_EXPORT bool GoToActionTab(unsigned int taskId);
TESSARA_EXPORT char* GetAdditionalInfo(unsigned int taskId);
TESSARA_EXPORT char* ExportAllFixDataToXlsx();
TESSARA_EXPORT bool GetSandboxMigrationInProgress();
TESSARA_EXPORT void SetSandboxMigrationInProgress(bool inProgress);

// The company's data. Each is a text or null; null metadata is refused.
TESSARA_EXPORT char* BMExportMetadata(const char* metadata);
TESSARA_EXPORT char* BMExportAccountingData();
// The payroll of the year (1000 to 9999; any other text is this year) goes to the library even when it is empty,
// as it is after a failure to read it. Kind 1 reads it encrypted.
TESSARA_EXPORT char* BMExportPayRollData(const char* year, int kind);
TESSARA_EXPORT char* GetPayRollData(const char* year, int kind);
TESSARA_EXPORT char* ExportEmployeeDataToExcel();
TESSARA_EXPORT char* ImportEmployeeDataToDB();
// Empty while the feature is switched off.
TESSARA_EXPORT char* GetConnectedAppsData();
// Each leaves the path as the library left it.
TESSARA_EXPORT void BMGetExportFolderPath(Util::TString& path, bool flag);
TESSARA_EXPORT void GetAttachDocumentFolderPath(Util::TString& path);
// Where the user chose to save the compressed migration file; empty when the user cancelled.
TESSARA_EXPORT char* BMOpenFileSaveDialog();
TESSARA_EXPORT void BMGetCompanyFileName(Util::TString& name);

// Encryption of the keys and of sensitive texts. BMEncryptData refuses null, giving null.
TESSARA_EXPORT int BMInitializeEncryptionKeys();
TESSARA_EXPORT char* BMEncryptData(const char* text);
TESSARA_EXPORT bool BMIsDTMEncryptionEnabled();
TESSARA_EXPORT bool BMDidEncryptionFailForAnyField();
TESSARA_EXPORT char* GetEncryptedKeyList();
TESSARA_EXPORT bool initializeAESCryptographyForDTMPayroll();
TESSARA_EXPORT char* encryptSensitiveDataForDTMPayroll(const char* text);
TESSARA_EXPORT char* getEncryptedKeyListForDTMPayroll();

// The user, the facts and the host's values. The numbers are 1 or 0.
TESSARA_EXPORT int BMIsExtAccountant();
TESSARA_EXPORT int BMIsSecAdmin();
TESSARA_EXPORT char* BMGetUserPermissionSet(); // text or null
// Empty for a null name, which is not asked.
TESSARA_EXPORT char* GetFactsValue(const char* name);
// The expression's value by the host's condition evaluator, after the commands, when given, have been offered to the
// embedded browser.
TESSARA_EXPORT char* GetMorvValue(const char* expression, const char* commands);
TESSARA_EXPORT char* corsaVersionInstalledInPC(); // text or null

// The batch migration. One is in progress exactly while its experience id is set.
TESSARA_EXPORT char* BMGetCyclicExpId(); // text or null
TESSARA_EXPORT int BMSetCyclicExpId(const char* id);
TESSARA_EXPORT char* GetBatchMigrationV2ExpId();
TESSARA_EXPORT void SetBatchMigrationV2ExpId(const char* id);
TESSARA_EXPORT bool GetBatchMigrationV2InProgress();

// Uploads the company's data; the second text carries the upload's options. Gives the status ("success" when it
// succeeded), followed by "&companyID=" and the online company's id when there is one; "failed" when a text is null.
// The outcome is kept in the company file, unless the options turn modernization on.
TESSARA_EXPORT char* UploadMorvDataToNimbra(const char* first, const char* second, const char* third,
                                            const char* fourth);
TESSARA_EXPORT void UpdateUploadStatusToMorvDT(int uploaded);
// Whether the host may close. During a batch migration the user is warned first, the flag is then set to false, and
// a confirmed close leaves a hidden, empty heartbeat file in the batch migration's folder, which must exist.
TESSARA_EXPORT bool BatchMigrationV2CloseCheck(bool* flag);
// How often the current user has seen the migration's landing page; the increment says whether it was stored.
TESSARA_EXPORT int getR4BrevikSBLandedPageCount();
TESSARA_EXPORT bool incrementR4BrevikSBLandedPageDisplayed();

// Web-connector apps moving between machines. An app's registration is found by its app id and host id. Texts are
// freed with LocalFree and are empty when there is nothing to give.

// The transfer lock of a registration. Each gives 0, whether or not there was one.
TESSARA_EXPORT int AquireTransferAppLock(const char* appId, const char* hostId);
TESSARA_EXPORT int ReleaseTransferAppLock(const char* appId, const char* hostId);
TESSARA_EXPORT int ReleaseTransferAppLockByHost(const char* hostId);
// 1 when the registration exists, is not locked, and belongs to another machine; else 0.
TESSARA_EXPORT int IsValidTransfer(const char* appId, const char* hostId);
TESSARA_EXPORT char* GetAppName(const char* appId, const char* hostId);
// False for a null app id.
TESSARA_EXPORT bool UpdateToCurrentHost(const char* appId, const char* hostId);
// For {"appIds":["a",...]}: {"appsStatus":[{"appId","hostname","machine_id","mydevice"}...],"showSetup":"1"}, each
// app by this machine's registration when it has one ("mydevice" "1"), else by its first. Empty for a request that is
// not of that form or names no app.
TESSARA_EXPORT char* GetWC3AppsRegisteredStatusAsJson(const char* request);
TESSARA_EXPORT char* GetWC3MachineIdentifierFromConfigDataFile();
TESSARA_EXPORT bool GetWC3AppStatus(std::string appId, std::string& text, int& number, bool flag);
TESSARA_EXPORT bool RemoveApp(Util::TString appId, Util::TString hostId);
TESSARA_EXPORT int ShowMessageBox(Util::TString first, Util::TString second, Util::TString third);
// 1 when an OAuth2 header can be had for the signed-in identity user, else 0.
TESSARA_EXPORT int IsOAuth2HeaderValid();
TESSARA_EXPORT char* GetCompanyFileNameAndPath();
TESSARA_EXPORT char* GetSybaseAdminName();
