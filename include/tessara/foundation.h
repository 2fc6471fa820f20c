#pragma once

// What every feature stands on. Narrow text is in the system code page; a comment says who frees a returned text.

#include "platform/host/UtilitiesLib/TString.h"
#include "platform/windows/Types.h"
#include "tessara/export.h"

#include <map>
#include <string>

// Returned text

// Frees a text that another export returned from the free store. Null is allowed.
TESSARA_EXPORT void DeleteString(void* text);

// Loading and unloading

// For the platform's loader, which calls it after the library's globals are built and again before they are destroyed.
// FALSE makes the load fail.
TESSARA_EXPORT BOOL DllMain(HINSTANCE instance, DWORD reason, void* reserved);

// Usage tracking
// Without a tracker an event is dropped. When the tracking library cannot be reached, a std::exception* is thrown,
// which the catcher deletes.

TESSARA_EXPORT void TrackOAuth2Info(const char* text);
// Null and empty texts are left out of the event.
TESSARA_EXPORT void TrackingToSplunkAndDataLake(const char* event, const char* userAction, const char* accessPoint,
                                                const char* parameters);
TESSARA_EXPORT void TrackingToSplunkAndDataLakeWithEventType(ULONG eventId, const char* event, const char* userAction,
                                                             const char* accessPoint, const char* parameters);
// The text is sent as it is; a null one is not sent.
TESSARA_EXPORT void TrackingToSplunkOnlyWithEventType(ULONG eventId, const char* text);

// The managed WCF service

TESSARA_EXPORT bool InitWCFServer();
TESSARA_EXPORT void StopWCFServer();

// Feature switches

TESSARA_EXPORT bool IsSATUploadMakeOverEnabled();
// 1 when realm merging is on as a whole and for this key, else 0. The answer is also sent as a usage event.
TESSARA_EXPORT int checkifRealmMergeisEnabled(const char* key);
// False when the switch cannot be read.
TESSARA_EXPORT bool isFeatureEnabledInIniOrDCE(const char* section, const char* key);

// Requests to online services, through the managed network layer
// Each gives the managed layer's code unchanged. A reply that it leaves null leaves the caller's text as it was; an
// empty one empties it. A text that cannot be converted throws _com_error(E_OUTOFMEMORY).

// The four texts are the address, the body, the request's headers and the method, such as "POST".
TESSARA_EXPORT int SendRequest(Util::TString url, Util::TString body, Util::TString headers, Util::TString method,
                               Util::TString& reply);
TESSARA_EXPORT int SendRequestWithTimeout(Util::TString url, Util::TString body, Util::TString headers,
                                          Util::TString method, int timeout, Util::TString& reply);
TESSARA_EXPORT int SendRequestWithTimeoutAndGetHttpStausCode(Util::TString url, Util::TString body,
                                                             Util::TString headers, Util::TString method, int timeout,
                                                             Util::TString& reply, Util::TString& statusCode);
// The managed layer adds the reply's headers to `responseHeaders`.
TESSARA_EXPORT int SendRequestWithTimeoutAndGetHttpStatusCodeAndResponseHeaders(
    const std::string& url, const std::string& body, const std::string& headers, const std::string& method, int timeout,
    std::string& reply, std::map<std::string, std::string>& responseHeaders, std::string& statusCode);
TESSARA_EXPORT int SendCommandForNextVersionEoC(Util::TString first, Util::TString second, Util::TString third,
                                                Util::TString& reply);
TESSARA_EXPORT int UploadFileToAWSS3UsingPreSignedUrl(Util::TString first, Util::TString second, Util::TString third,
                                                      int firstNumber, int secondNumber, Util::TString& reply);
// With a reply, the attachment id that comes with it (empty when there is none) becomes the company preference
// "ATTACHMENT_IDX_ID".
TESSARA_EXPORT int FetchPreSignedUrlFromMorvDM(Util::TString first, Util::TString second, int number,
                                               Util::TString& reply);

// Maintenance of the company file

// Leaves the request to the host's message loop, which starts search indexing for "DOINDEXING" or the ADR run for
// "DOADR" on the company file that is open then. Only the first `size` characters of the message are kept (1023 at
// most) and compared, without regard to case.
TESSARA_EXPORT void DBMessageHandler(BYTE kind, WORD size, char* message);

// The host's SDK

struct EdListTag;

// The record number of the element that a list id such as "1A-5" names: only the hexadecimal part before the dash
// counts. 0 when the id is not two parts, the list is null or no element has that id.
TESSARA_EXPORT int GetInternalRecNumFromListID(const char* listId, EdListTag* list);
// The list id of the element, freed with LocalFree. Null for a null list, or after a failure.
TESSARA_EXPORT char* GetListIDFromInternalRecNum(int recNum, EdListTag* list);

// Configuration variables

// The variable's value as text, freed with CoTaskMemFree: whole numbers and flags as "%d" (true is -1), reals as "%f".
// Empty when neither the condition evaluator nor the global value cache knows it; null for a null name.
TESSARA_EXPORT char* GetACEVariableValue(char* name);

// Managed utilities
// None of these catches: what the managed layer throws, and _com_error(E_OUTOFMEMORY) for a text that cannot be
// converted, reach the caller. A null C string reaches the managed layer as a null BSTR.

TESSARA_EXPORT bool CreateZip(const char* first, const char* second, const char* third);
TESSARA_EXPORT int ExtractZipFile(const char* first, const char* second, int number);
// Into the host's operations log, at level 5. The text is not a format.
TESSARA_EXPORT void GenerateProgramErrorCode(const char* text);
// Without a result the out text stays as it was; an empty one empties it.
TESSARA_EXPORT void GetFileContentMD5HashForAwsS3(Util::TString path, Util::TString& digest);
TESSARA_EXPORT void ComputeCryptoHash(Util::TString first, Util::TString second, Util::TString& hash);

// Sign-in addresses from the identity service. Without one, the out text is emptied.
TESSARA_EXPORT void GetCoreV2HydrationURL(Util::TString& first, Util::TString& second, Util::TString& third,
                                          Util::TString& url);
TESSARA_EXPORT void GetCoreV2HydrationURLEx(void* context, Util::TString& first, Util::TString& second,
                                            Util::TString& third, Util::TString& url);
// The address arrives later, through the callback context; the result is the managed layer's code.
TESSARA_EXPORT int GetCoreV2HydrationURLAsync(Util::TString& first, Util::TString& second, Util::TString& third,
                                              Util::TString& fourth, void* callbackContext);
TESSARA_EXPORT int GetCoreV2HydrationURLAsyncEx(void* context, Util::TString& first, Util::TString& second,
                                                Util::TString& third, Util::TString& fourth, void* callbackContext);
TESSARA_EXPORT void GetHydrationURLFromIAM(Util::TString& url, Util::TString& hydrationUrl);
TESSARA_EXPORT void GetHydrationURLFromIAM2(Util::TString& url, Util::TString& hydrationUrl);

// Screen scaling

// The value for the screen's DPI, rounded to the nearest pixel; unchanged at 96 DPI or below, or when the skin's
// "morv_dpiCheck.ini" blocks scaling. The DPI and the switch are read once.
TESSARA_EXPORT int ScaleX(int x);
TESSARA_EXPORT int ScaleY(int y);

// Help

// Copies the help address for the key into the buffer, cleared first. An address that does not fit with its
// terminator leaves the buffer empty; none leaves it untouched. A null key or extra text counts as empty.
TESSARA_EXPORT void GetHelpUrl(const char* key, char* buffer, int size, const char* extra);
