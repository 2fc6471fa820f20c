#pragma once

// What every capture export shares: reading a JSON request, the reply's status pair and shapes, the reply text, and
// the shape of a step that calls the capture library.
//
// A reply is a property tree whose values are all texts. A step builds an inner object (the status pair and its
// payload) and puts it under its top-level key. Children are put by key, never by path. Boost's tree has no move: a
// tree passed on by std::move or assigned is copied whole, so a finished tree is swapped into its place, and the reply
// text is written from the tree where it stands.

#include "platform/host/CaptureLib/SNSTxnWorker.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/foundation/Log.h"
#include "src/foundation/Text.h"

#include <boost/property_tree/ptree.hpp>

#include <string>
#include <string_view>

using boost::property_tree::ptree;

// The reply's "ErrorCode".
enum class CaptureCode : int
{
    Success = 0,
    Refused = 1,           // the request failed the step's checks; the library was not called
    LibraryFailed = 2,     // the capture library or the host said no
    Exception = 3,         // caught inside a step
    Unreadable = 4,        // not JSON, a key missing, or a value that does not convert
    UserControl = 5,       // the fixed reply of SNSGetUserControlError
    AttachAfterCreate = 6, // the transaction was made, but its document was not attached
    ClassesOff = 7,        // the company does not track classes, or has no preferences
    NotSet = 8,            // creating: the library's status was not-set
    CreatedNotFound = 9,   // creating: the library's status was not-found
    NotFound = 10,         // attaching or opening: the library's status was not-found
};

inline constexpr const char* kSuccessful = "Successful";
inline constexpr const char* kFailed = "Failed";
// What an empty list or a list that could not be had is written as.
inline constexpr const char* kEmptyList = "[]";

// "Success" ("Successful" for code 0, else "Failed") and "ErrorCode".
void PutStatus(ptree& tree, CaptureCode code);
// The tree with one key holding the inner object.
ptree Wrapped(std::string_view key, ptree&& inner);

// {"NativeResponse": {"Success": "Failed", "ErrorCode": "4"}}, and the payload that precedes the pair.
ptree UnreadableResponse();

// Compact JSON and one line feed, in a zero-filled block that the caller frees with LocalFree. Null, with nothing
// copied, when the block cannot be had or the tree cannot be written.
char* PtreeToJsonText(const ptree& tree);

// The request of a JSON export. A null text, text that is not JSON, or a missing or wrong value throws; the export's
// one guard then answers that it could not read it.
ptree ReadRequest(const char* text);
// get_child: the key must be there.
const ptree& Required(const ptree& tree, const char* key);
// A whole number, as a JSON number or as decimal text.
int NumberAt(const ptree& tree, const char* key);
Util::TString TextAt(const ptree& tree, const char* key);
// The date and the amount as the window sends them.
DateType32 DateAt(const ptree& tree, const char* key);
BalType AmountAt(const ptree& tree, const char* key);

// Numbers, dates and ids as the replies write them.
std::string Decimal(std::int64_t number);
void PutDate(ptree& tree, std::string_view key, DateType32 date);

// The usage event of capture, id 242. A tracking failure throws, as everything in a step may.
void TrackCapture(const char* text);

// The host's kinds of failed status that some steps answer apart.
inline bool IsNotFound(const Util::Status& status)
{
    return status.Code() == Util::Status::kNotFound;
}
inline bool IsNotSet(const Util::Status& status)
{
    return status.Code() == Util::Status::kNotSet;
}

// The kind checks of the steps that make, attach or open: only 0, 1 and 2 are accepted, compared unsigned, and -1
// skips every check.
inline bool KindIsAccepted(TXN_TYPE type)
{
    return static_cast<std::uint32_t>(type) <= TXN_TYPE_CREDIT_CARD_CHARGE;
}

// The road of every JSON export: it traces its entry, reads the request and answers it, or when the request cannot be
// read answers with `unreadable` and logs that; then it makes the reply text and traces its exit.
struct RequestTexts
{
    LogFormat entering = "SNSNativeBridge::Entering %s";
    LogFormat exiting = "SNSNativeBridge::Exiting %s";
    LogFormat incorrect = "SNSNativeBridge:: %s incorrect input json";
};

template <class Answer, class Unreadable>
char* AnswerRequest(const char* function, const char* request, Answer&& answer, Unreadable&& unreadable,
                    const RequestTexts& texts = {})
{
    LogTrace(texts.entering, function);
    ptree reply;
    if (!Guarded(Silently, [&] { answer(ReadRequest(request)).swap(reply); }))
    {
        unreadable().swap(reply);
        LogError(texts.incorrect, function);
    }
    char* text = PtreeToJsonText(reply);
    LogTrace(texts.exiting, function);
    return text;
}

// One step over the capture library, made on the stack of the step's function: it traces the entry and, in Finish,
// the exit, and puts the inner object under the step's key.
class CaptureStep
{
public:
    explicit CaptureStep(const char* function, const LogFormat& entering = "SNSNativeBridge::Entering %s");

    // Runs the body under the one catch. An exception throws away whatever the body had put so far: the inner object
    // starts afresh, and `failed` writes the step's failure into it (and logs it).
    template <class Body, class Failed>
    void Run(Body&& body, Failed&& failed)
    {
        Guarded(
            [&] {
                inner = ptree();
                failed(inner);
            },
            body);
    }

    ptree Finish(std::string_view key, const LogFormat& exiting = "SNSNativeBridge::Exiting %s");

    const char* function;
    ptree inner;
};
