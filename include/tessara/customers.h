#pragma once

// Customer-facing windows that are not home-page centres. Narrow text is in the system code page; a comment says who
// frees a returned text.

#include "platform/host/UtilitiesLib/TString.h"
#include "platform/interop/LeadCenter.h"
#include "platform/windows/Windows.h"
#include "tessara/export.h"

#include <map>
#include <string>

// Lead centre

// Opens the window for the current user, who then holds the lead centre's lock.
TESSARA_EXPORT HWND LaunchLeadCenter(HWND parent, int x, int y, int width, int height);
TESSARA_EXPORT HWND LaunchImportLeads(HWND parent, int x, int y, int width, int height);
// The more-contacts form, with what SetMoreContactsParameters stored last.
TESSARA_EXPORT HWND LaunchLeadForm(HWND parent, int x, int y, int width, int height);
// Keeps the number and a copy of the text (null allowed), closes the form held until now, and holds the host's new one.
TESSARA_EXPORT void SetMoreContactsParameters(int number, const char* text);
TESSARA_EXPORT void CloseMorvForm();
// Forgets the held form, which the host has closed itself.
TESSARA_EXPORT void DeleteMoreContactsForm();
TESSARA_EXPORT void RefreshMoreContacts();
TESSARA_EXPORT void AddContact(const char* name, const char* detail, int leadId, bool primary);
TESSARA_EXPORT void DeleteCustomerContact(LONG recNum, const char* name);
TESSARA_EXPORT int GetLeadCount();
TESSARA_EXPORT int GetConvertedCustomerLeadID(int recNum);
TESSARA_EXPORT bool VerifyLeads();
TESSARA_EXPORT bool FixLeads();
// Each buffer needs room for the whole text; a null one is left alone. The other users' names come in the host's list
// form, and are empty unless someone else is signed in.
TESSARA_EXPORT void GetCurrentUserDetails(char* currentUser, char* otherUsers);
TESSARA_EXPORT void GetAllUserDetails(char* otherUsers);
TESSARA_EXPORT bool IsMultiUserMode();
TESSARA_EXPORT bool IsLeadEditPermissionAvailable();
TESSARA_EXPORT bool IsDefaultTxnEmailFromContactsEnabled();
TESSARA_EXPORT void UpdateExistingContactDefaultTransactionType(const std::string& first, const std::string& second,
                                                                const std::string& third, LONG number);
// Each is freed with LocalFree. The time is empty while the file cannot be asked.
TESSARA_EXPORT char* DBGetUTCTime();
TESSARA_EXPORT char* GetNextAbmId();
TESSARA_EXPORT char* GetLogFileDirectory();
// An empty id sends the code as a count; otherwise the id alone is sent.
TESSARA_EXPORT void TrackLeadEvent(short code, const char* id);
TESSARA_EXPORT void SubscribeToCoFileOpenClose();
TESSARA_EXPORT void SaveLeadRPTState();

// Lead conversion: the window's callback, and what it calls afterwards. Each record number below 1 does nothing.
TESSARA_EXPORT void OnConvertLead(ConvertedLeadModel* lead, ConvertCustomerCommandEventArgs* outcome);
TESSARA_EXPORT void LaunchCustomerCenterAfterConvert(int recNum);
TESSARA_EXPORT void RefreshCustomerContact(int recNum);
// Has the host show the customer again when its first contact, or with `which` "2" its second, is not the name given.
TESSARA_EXPORT void RefreshCustomerCenter(const char* contactName, const char* which, int recNum);

// Lead centre lock

// True when another signed-in user holds the lead centre; the user is then told who.
TESSARA_EXPORT bool IsLeadFeatureLocked();
TESSARA_EXPORT bool GetLockPreferences(Util::TString& holderName);
// False when the lock could not be written.
TESSARA_EXPORT bool SetLockingPreferences(std::string name, int userId);
TESSARA_EXPORT void ReleaseLock();
TESSARA_EXPORT bool UserHasValidLock(Util::TString holderName, int holderId);
// The company's preferences; a failed read gives the empty text.
TESSARA_EXPORT bool ReadPreferencesFromDB(Util::TString key, Util::TString& value);
TESSARA_EXPORT bool WritePreferencesToDB(Util::TString key, Util::TString& value);

// Scheduled reports

TESSARA_EXPORT HWND LaunchScheduleReportCenter(HWND parent, int x, int y, int width, int height);
// Without the host's task, and without the rights to make it, explains what stands in the way instead of opening.
TESSARA_EXPORT void LaunchScheduleSetupWindow();
TESSARA_EXPORT bool SetupScheduleReportTask();
TESSARA_EXPORT bool DeleteScheduleReportTask();
TESSARA_EXPORT bool EnableScheduleReportTaskIfDisabled();
TESSARA_EXPORT bool ScheduleReportTaskExists();
TESSARA_EXPORT bool IsScheduledReportDeactivatedFromOCD();
TESSARA_EXPORT void GetNumberOfMemorizedReports(int& count);
// Counted from 0; empty beyond the last. Freed with CoTaskMemFree.
TESSARA_EXPORT char* GetNameOfNthMemorizedReport(int n);
TESSARA_EXPORT void RefreshMemorizedRptDetails();
TESSARA_EXPORT int GetNumberOfActiveSchedulesSetup();
TESSARA_EXPORT void MakeSchedulesInactive();
TESSARA_EXPORT bool RunScheduledReports();
TESSARA_EXPORT bool ScheduledReportsCompanyFileUpgrade(int value);
TESSARA_EXPORT bool HasEmailIdSet();
// The default mail account: the first four buffers have `size` bytes, the token 512 and the identity user 256, and
// each text is cut to its room. `reserved` is always 0.
TESSARA_EXPORT void LoadEMailData(char* server, char* serverKind, char* mailId, char* password, char* token,
                                  char* identityUser, int* port, int* ssl, int* reserved, int* extendedSecurity,
                                  int size);
TESSARA_EXPORT void CreateEmailErrorDialog();
TESSARA_EXPORT void CreateMorvEmailErrorDialog();
TESSARA_EXPORT void InfoMsgHTMLForDotNet(const char* html);
// Freed with LocalFree.
TESSARA_EXPORT char* DebugGetMemorizedReportsToFail();
TESSARA_EXPORT void TrackScheduledReportInfo(const char* text);
// While the listener lives, the scheduling layer ends its work on a company file that closes.
TESSARA_EXPORT void InitDataChangeListener();
TESSARA_EXPORT void TerminateDataChangeListener();

// Nudges, surveys, walkthroughs and welcome screens. Each returned text is freed with LocalFree; those that the host
// could not give are empty.

TESSARA_EXPORT bool CanShowSurvey(std::string first, std::string second, std::string third);
TESSARA_EXPORT bool EligibleForOnlineTargetting(std::string first, std::string second, bool flag);
TESSARA_EXPORT bool EligibleForOnlineTargettingV7(std::map<std::string, std::string>& facts);
TESSARA_EXPORT RECT GetWPFControlRect(HWND window, std::string& controlName);
TESSARA_EXPORT void NudgeConfigReader(std::string& config);
TESSARA_EXPORT char* GetDiscoveryWalkthroughName(char* section);
TESSARA_EXPORT char* GetFeatureDiscoveryDashboardConfig();
TESSARA_EXPORT char* GetSurveyDataFromId(const char* id);
// Exactly 1 or 0.
TESSARA_EXPORT int GetSurveyVisibility(const char* id);
TESSARA_EXPORT void MarkGuidedWalkthroughSeen(char* name);
// 1 once the host has the answers, whether or not it kept them; 0 when it failed outright.
TESSARA_EXPORT int PushSurveyData(const char* id, char* data);
// The remote configuration's number for the nudge, under the prefix (or "Any") and the key (or "Any"); 0 when none.
TESSARA_EXPORT int dceGetNudgeShowPref(const char* nudgeName, const char* keyName, const char* prefix);
TESSARA_EXPORT char* GetMorvVersionYear();
TESSARA_EXPORT void LaunchCategoryWelcomeWindow(HWND parent);
TESSARA_EXPORT void SetWelcomeScreenDontShowCheckBox();
TESSARA_EXPORT void LaunchTurnOverWelcomeWindow(HWND parent);
TESSARA_EXPORT void SetTurnOverWelcomeScreenDontShowCheckBox();
// Opens the help article of the nudges in the host's browser.
TESSARA_EXPORT void NavigateURL();
