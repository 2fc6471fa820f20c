#pragma once

// Customer-facing windows that are not home-page centres. Narrow text is in the system code page; a comment says who
// frees a returned text.

#include "platform/host/UtilitiesLib/TString.h"
#include "platform/interop/LeadCenter.h"
#include "platform/windows/Types.h"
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
