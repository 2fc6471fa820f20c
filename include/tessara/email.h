#pragma once

// The exports of the e-mail of forms: the mail editor, where the user edits one outgoing message before it is sent;
// the editor of message templates; the product's own e-mail service and spell check; payment reminders; the
// send-forms outbox and the e-mail preferences; a transaction's history. Narrow text is in the system code page.

#include "platform/host/FeatureServicesLib/MailMessage.h"
#include "platform/host/FeatureServicesLib/MessageOutBox.h"
#include "platform/host/FormsLib/MessageView.h"
#include "platform/host/SettingsLib/MessageTemplates.h"
#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/interop/MorvMail.h"
#include "platform/windows/CRect.h"
#include "platform/windows/Types.h"
#include "tessara/export.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

TESSARA_EXPORT HWND LaunchMorvMailEdit(HWND parent, int x, int y, int width, int height);
// Shows the message in the editor and writes the user's edits back into it at each of the editor's commands; the
// message stays the host's and must live while the editor is open.
TESSARA_EXPORT void SetMailData(CMailMessage* message, std::vector<std::string>& texts, bool flag, double number,
                                bool secondFlag);
// The view that carries out the editor's commands; the host's, living while the editor is open.
TESSARA_EXPORT void SetMailMessageView(CMessageView* view);
// The path of a PDF of the message's attachment, freed with LocalFree; null without a view or after a failure.
TESSARA_EXPORT char* CreatePDF();
// Deletes the folder's files and then the folder; it goes only when it has no sub-folders.
TESSARA_EXPORT void DeleteDirectory(Util::TString path);
TESSARA_EXPORT void TrackPDFPreviewEvents(const char* text);
TESSARA_EXPORT bool IsChooseFromMutipleCustomerContactEnble();
TESSARA_EXPORT bool IsEmailEnhancementUsabilityEnabled();

// The message template editor of the send-forms preferences

TESSARA_EXPORT HWND LaunchSendFormTemplateEditor(HWND parent, int x, int y, int width, int height);
// Shows the template in the editor, and at each of the editor's commands writes the edits into it before a copy of
// the list carries the command out. The template stays the host's and must live while the editor is open.
TESSARA_EXPORT void SetTemplateData(CMessageTemplateData* data, CMessageTemplateList* list, std::string& caller);

// The product's own e-mail service. Each passes its arguments through to the service and gives its answer;
// SendMail gives MorvMailReturnType::Failed and isMorvEmailFeatureEnabled Unknown when the service throws.

TESSARA_EXPORT MorvMailReturnType SendMail(std::string from, std::string to, std::string subject, std::string body,
                                           std::list<std::string> cc, std::list<std::string> bcc,
                                           std::list<std::string> attachments, std::list<std::string> attachmentNames,
                                           std::string& reply, bool html);
TESSARA_EXPORT void OpenPreviewEmailWindow(std::string& from, std::string& to, std::string& cc, std::string& bcc,
                                           std::string& subject, std::string& body, int kind, std::string& attachment);
TESSARA_EXPORT MorvEmailFeatureStatus isMorvEmailFeatureEnabled(const std::string& realm, std::string& user,
                                                                std::string& message);
// `result` receives a new BSTR, "TRUE" when the content may be sent and "FALSE" when it holds HTML tags or script;
// the caller frees it with SysFreeString. A null content counts as empty. After a failure `result` is as it was.
TESSARA_EXPORT void ValidateEmailContentForHTMLTagsAndJavaScript(wchar_t*& content, wchar_t*& result);

// Spell check: a run is InitializeSpellCheck, DoSpellCheck for each text field, then CompleteSpellCheck, which tells
// the user that the run is over unless the user stopped it. After a stop the run's other fields are passed over.

TESSARA_EXPORT void InitializeSpellCheck();
// Writes the corrected text into the buffer, cut short to fit with its terminator.
TESSARA_EXPORT void DoSpellCheck(char* text, char* buffer, int size);
TESSARA_EXPORT void CompleteSpellCheck();

// Invoice and statement payment reminders. The kind word is "Invoice" or "Statement". A status is the reminder
// engine's: 1 done, others its refusals; 0 also stands for a request that never reached it, such as JSON that does
// not parse. Text goes out as a LocalAlloc copy that the caller frees with LocalFree; after a failure the
// out-parameter is as it was, or null when only the copy failed.

// {"reminderSets": [set, ...]}, indented; "" for no sets.
TESSARA_EXPORT int GetAllReminderSets(const char* kind, char** sets);
// `setId` receives the set's id in decimal.
TESSARA_EXPORT int AddOrUpdateReminderSet(const char* kind, const char* json, char** setId);
TESSARA_EXPORT int DeleteReminderSet(const char* kind, int setId);
TESSARA_EXPORT int DeleteReminder(const char* kind, std::uint32_t ruleId);
// `groupId` receives the group's id in decimal.
TESSARA_EXPORT int AddOrUpdateTargetGroup(const char* json, char** groupId);
TESSARA_EXPORT int DeleteTargetGroup(int groupId);
// {"customergroups": [group, ...]}, indented: the permission groups of customers. 1 done, 0 failed; a name above 50
// bytes or a description above 250 fails them all.
TESSARA_EXPORT int GetCustomerGroups(char** groups);
// The engine's document of customers, indented. The engine's status, or 10 when the text could not be made.
TESSARA_EXPORT int GetCustomers(char** customers);
TESSARA_EXPORT bool HasSendReminderPermission(const char* kind);
// The form view type is 4 for invoices and 101 for statements.
TESSARA_EXPORT bool LaunchTxnReminderSetupWindow(int formViewType);
TESSARA_EXPORT int LaunchTxnReminderPrompt();
TESSARA_EXPORT int LaunchSendNowEmailErrorPrompt();
TESSARA_EXPORT int LaunchSetupRemindersFTUScreen();
TESSARA_EXPORT void LaunchManageEmailList();
// Whether the user has confirmed once that a customer may move from one target group to another.
TESSARA_EXPORT bool CanTargetUserMovedAnotherTargetGroup();
TESSARA_EXPORT void SaveTargetUserMoveConfirmation();
TESSARA_EXPORT void SetSetupRemindersFTUDontRemindCheckBox();
// Queues a new reminder timer on the host's loop; the update first stops the one that runs.
TESSARA_EXPORT void StartInvoiceReminderTimer();
TESSARA_EXPORT void UpdateCurrentlyRunningInvoiceTimer();

// Statement reminders' templates. 1 done, 0 failed.

// {"emailTemplate":[{"id":...,"name":...},...]}, compact; "" for none.
TESSARA_EXPORT int GetSerialisedEmailTemplatesforSTMT(char** templates);
// {"styleTemplate":[{"id":...,"name":...},...]}, compact: the statement form templates; "" for none.
TESSARA_EXPORT int GetSerialisedStyleTemplatesforSTMT(char** templates);
// Freed with LocalFree; null while no company is open or when memory runs out.
TESSARA_EXPORT char* GetCompanyNameForTemplate();
// Opens the host's editor on the first statement e-mail template with the id.
TESSARA_EXPORT void DisplayTemplateEditForm(int templateId);
// Opens the host's customisation of the named form template over the front window.
TESSARA_EXPORT int CustomizePDFTemplate(char* styleName);

// The send-forms outbox. The outbox and its view are the host's and must live while the window is open.

// Lists the outbox's messages in the window and hands it the value as it is; a null outbox lists nothing and leaves
// the window's callbacks as they were.
TESSARA_EXPORT void SetSendFormData(CMessageOutBox* outbox, double value);
TESSARA_EXPORT void SetMessageOutBoxView(CMessageOutBoxView* view);
TESSARA_EXPORT HWND LaunchMorvSendForm(HWND parent, int x, int y, int width, int height);
// For payment reminders.
TESSARA_EXPORT HWND LaunchMorvSendReminder(HWND parent, int x, int y, int width, int height);
// For the e-mail of a permission group.
TESSARA_EXPORT HWND LaunchMorvSendDLPEMail(HWND parent, int x, int y, int width, int height);
TESSARA_EXPORT void GetSendFormsFtuRect(int which, CRect* rect);
TESSARA_EXPORT bool canShowFTUforCMEFeature();

// The e-mail method and combined mails. The choice is the current user's, kept apart for payment reminders.

TESSARA_EXPORT bool GetCombineMultipleMailsFlagPreference();
TESSARA_EXPORT void SetCombineMultipleMailsFlagPreference(bool on);
// Mails are combined when the user chose it, the feature is allowed and no group e-mail runs.
TESSARA_EXPORT bool isCombineMultipleEmailsEnabled();
// Allowed unless switched off; a switch that cannot be read allows it.
TESSARA_EXPORT bool isCombineMultipleEmailsFeatureEnabled();
TESSARA_EXPORT bool isCombineMultipleEmailsFeatureEnabledForMorvEmail();
// The low 16 bits of the send's result; 0x4005 when no mail message could be made.
TESSARA_EXPORT WORD SendMapiMessage(const char* first, const char* second, const char* third, const char* fourth,
                                    const char* fifth);
TESSARA_EXPORT bool PromptEMailPasswordIfRequired();
// Throws _com_error(E_OUTOFMEMORY) when the address cannot be handed over.
TESSARA_EXPORT void ShowEInvoiceL3MerchantConsentMessage();
TESSARA_EXPORT bool IsDuplicateInvoiceTransactionNumberFixDisabled();

// Transaction history

// The engine's JSON document of the transaction's history, freed with LocalFree; null when there is none.
TESSARA_EXPORT char* GetTxnHistoryData(ULONG recNum, TViewType type);
// The block holds the transaction's type (signed 32 bits) and then its record number (unsigned 32 bits). A null block
// opens nothing and gives the parent back.
TESSARA_EXPORT HWND LaunchTxnHistoryWindow(HWND parent, int x, int y, int width, int height, char* arguments);
