// The mileage window's lists of classes, items, users and vehicles and its snapshot of miles and expense, read
// afresh from the host for every call and handed over as JSON.

#include "platform/host/MileageLib/MileageDataHelper.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/ToolsLib/DQEWrapper.h"
#include "platform/host/UtilitiesLib/DCE.h"
#include "src/customers/mileage/MileageDocuments.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/customers.h"

#include <string>

using boost::property_tree::ptree;

namespace {

// Turns host lists and figures into property trees and then into JSON text. The exports for a
// single document hand a builder to ReplyOf, which runs it and converts the result. The four plain
// lists share BuildList and differ in a NameList record and a read callback, while the items with
// rates and the snapshot have builders of their own. A builder gathers payload and outcome in a
// local tree, and Document then hangs that tree under the reply key. The answer to the remote
// switch for the snapshot query is kept between calls.
constexpr const char* kSucceeded = "Successful";
constexpr const char* kFailed = "Failed";
// An empty list is this text, not an empty array.
constexpr const char* kEmptyList = "[]";

// The payload first, then the outcome.
void SetReply(ptree& data, const char* listKey, ptree payload, const char* success, const char* errorCode)
{
    // Clearing first lets a later outcome replace an earlier or half-written one, so a failure
    // handler can call this without leaving parts of the old reply behind.
    data.clear();
    AppendChild(data, listKey, std::move(payload));
    data.put("Success", success);
    data.put("ErrorCode", errorCode);
}

// For payloads that are fixed text: the node holds the text as its own value and has no children,
// so "[]" goes out as a JSON string of two characters.
void SetReply(ptree& data, const char* listKey, const char* payload, const char* success, const char* errorCode)
{
    SetReply(data, listKey, ptree(payload), success, errorCode);
}

// Moves the caller's tree under the reply key, so data must be complete by now and is not to be
// read afterwards.
MileageDocument Document(const char* replyKey, ptree& data)
{
    MileageDocument document;
    AppendChild(document, replyKey, std::move(data));
    return document;
}

// Ids become text as well: a pair of "Rent" and 7 gives an element with Name "Rent" and Id "7".
// The elements keep the order of names.
ptree Elements(const MileageNameList& names)
{
    ptree list;
    for (const auto& [name, id] : names)
    {
        ptree& element = AppendChild(list);
        AppendText(element, "Name", name.c_str());
        AppendText(element, "Id", std::to_string(id));
    }
    return list;
}

// What tells one list document from another.
struct NameList
{
    // Goes into the log lines, not into the document.
    const char* builder;
    const char* replyKey;
    const char* listKey;
    bool classesOnly; // asks the preferences whether classes are tracked first
    bool countsUsers; // logs how many were found
};

constexpr NameList kClasses{"getClassesPt", "ClassesData", "Classes", true, false};
constexpr NameList kItems{"getItemsPt", "ItemsData", "Items", false, false};
// Users travel as "Jobs" under "JobsData". These keys are part of the JSON, so changing one
// changes what the window has to look up.
constexpr NameList kUsers{"getUsersPt", "JobsData", "Jobs", false, true};
constexpr NameList kVehicles{"getVehiclesPt", "VehiclesData", "Vehicles", false, false};

// A missing preferences handle counts as classes not tracked, so the window sees the same error
// code "4" in both cases and only the trace tells them apart.
bool ClassesTracked(const char* builder)
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    if (!Verify(preferences != nullptr, "hPrefs"))
    {
        LogTrace("MileageNativeBridge:: %s:: fetching pref handle failed", builder);
        return false;
    }
    return preferences->GetUseClasses();
}

// Runs read on a fresh helper and an empty list, then wraps what it found. Two vehicles, for
// example, give "VehiclesData" holding "Vehicles" with two elements, "Success" as "Successful" and
// "ErrorCode" as "0".
template <class Read>
MileageDocument BuildList(const NameList& kind, Read read)
{
    LogTrace("MileageNativeBridge::Entering %s", kind.builder);
    ptree data;
    // The tree is declared outside both callbacks so that the failure handler can overwrite what
    // the body left. The codes are "0" for a completed read, "2" for a read reported as failed,
    // "3" for an exception and "4" for classes not tracked.
    Guarded(
        [&] {
            SetReply(data, kind.listKey, kEmptyList, kFailed, "3");
            LogError("MileageNativeBridge:: %s::Exception", kind.builder);
        },
        [&] {
            if (kind.classesOnly && !ClassesTracked(kind.builder))
            {
                SetReply(data, kind.listKey, kEmptyList, kFailed, "4");
                LogTrace("MileageNativeBridge:: %s:: Classe Not enabled", kind.builder);
                return;
            }
            MileageDataHelper helper;
            MileageNameList names;
            if (!read(helper, names).Succeeded())
            {
                SetReply(data, kind.listKey, kEmptyList, kFailed, "2");
                LogTrace("MileageNativeBridge:: %s::failed", kind.builder);
                return;
            }
            // Finding no names is still a success. The fixed text is needed because Boost writes a
            // tree without children as an empty string, not as an array.
            if (names.empty())
                SetReply(data, kind.listKey, kEmptyList, kSucceeded, "0");
            else
                SetReply(data, kind.listKey, Elements(names), kSucceeded, "0");
            if (kind.countsUsers)
                LogTrace("MileageNativeBridge:: %s:: Found %d users", kind.builder, static_cast<int>(names.size()));
        });
    MileageDocument document = Document(kind.replyKey, data);
    LogTrace("MileageNativeBridge::Exiting %s", kind.builder);
    return document;
}

// The pointer may lead into figure itself, so the string must outlive its use; a temporary would
// not do.
const char* OrZero(const std::string& figure)
{
    return figure.empty() ? "0.0" : figure.c_str();
}

ptree SnapshotObject(const char* miles, const char* expense, short fiscalBegin)
{
    ptree snapshot;
    snapshot.put("Miles", miles);
    snapshot.put("ExpenseAmount", expense);
    // The dot is a path separator: a value of 1 becomes a "settings" object inside the snapshot,
    // with "fiscalBegin" set to "1".
    snapshot.put("settings.fiscalBegin", std::to_string(fiscalBegin));
    return snapshot;
}

// The getter runs between the two traces and before the return, so a callback may capture the
// export's parameters by reference.
template <class Getter>
char* ReplyOf(const char* name, Getter getter)
{
    LogTrace("MileageNativeBridge::Entering %s", name);
    char* reply = MileageReplyText(getter());
    LogTrace("MileageNativeBridge::Exiting %s", name);
    return reply;
}

} // namespace

MileageDocument getClassesPt()
{
    return BuildList(kClasses,
                     [](MileageDataHelper& helper, MileageNameList& names) { return helper.getClasses(names); });
}

MileageDocument getItemsPt()
{
    return BuildList(kItems, [](MileageDataHelper& helper, MileageNameList& names) { return helper.getItems(names); });
}

MileageDocument getUsersPt(LONG userList)
{
    return BuildList(kUsers, [userList](MileageDataHelper& helper, MileageNameList& names) {
        return helper.getUsers(names, userList);
    });
}

MileageDocument getVehiclesPt()
{
    return BuildList(kVehicles,
                     [](MileageDataHelper& helper, MileageNameList& names) { return helper.getVehicles(names); });
}

// Unlike the other lists, no items is the empty text, and the items carry their rates.
MileageDocument getItemsListPt()
{
    ptree data;
    Guarded(
        [&] {
            // Anything built so far is dropped, and the reply holds the outcome alone: there is no
            // "ItemsList" member, and the code is "-2" where the other lists give "3".
            data.clear();
            data.put("Success", kFailed);
            data.put("ErrorCode", "-2");
            LogError("AdvancedTrackMileage::CreateJSONFromMileageItemObject::Exception while creating json string");
        },
        [&] {
            MileageDataHelper helper;
            std::vector<CMileageItemsData*> items;
            if (helper.ReadMileageItems(items) != AdvancedTrackMileageWorkflow_Error::Success)
            {
                SetReply(data, "ItemsList", kEmptyList, kFailed, "2");
                LogTrace("MileageNativeBridge:: %s::failed", "getItemsListPt");
                return;
            }
            ptree list;
            for (const CMileageItemsData* item : items)
            {
                char rate[32] = "";
                // The rate leaves as text already formatted by the host, not as a JSON number.
                Money2Str_s(rate, sizeof rate, item->GetRate(), kMoneyGrouped);
                ptree& element = AppendChild(list);
                AppendText(element, "Name", item->GetName().c_str());
                AppendText(element, "Id", std::to_string(item->GetId()));
                AppendText(element, "Rate", rate);
            }
            SetReply(data, "ItemsList", std::move(list), kSucceeded, "0");
        });
    return Document("ItemsData", data);
}

MileageDocument getSnapshotPt(const char* beginDate, const char* endDate)
{
    LogTrace("MileageNativeBridge::Entering %s", "getSnapshotPt");
    ptree data;
    ptree snapshot;
    Guarded(
        [&] {
            // If the failure came before any figures were put together, the snapshot is still an
            // empty node here.
            SetReply(data, "Snapshot", std::move(snapshot), kFailed, "3");
            LogError("MileageNativeBridge:: %s::Exception", "getSnapshotPt");
        },
        [&] {
            const PrefsTag* preferences = PrefGetPrefHandle();
            // Without preferences the fiscal year is taken to begin at 1. The value is read before
            // the dates are checked because the empty snapshot carries it too.
            const short fiscalBegin = preferences ? preferences->GetFiscalBegin() : 1;
            DQEWrapper query(isSnapshotPartitionQueryDisabled() ? "GetMileageReturnsSnapshot"
                                                                : "GetMileageSnapshotWithPartition");
            // A missing date is a valid request for an empty snapshot: zero figures and a success,
            // with the query object made but not run.
            if (!beginDate || !endDate)
            {
                snapshot = SnapshotObject("0.0", "0.0", fiscalBegin);
                return SetReply(data, "Snapshot", std::move(snapshot), kSucceeded, "0");
            }
            query.SetActualParameter("paramBeginDate", beginDate);
            query.SetActualParameter("paramEndDate", endDate);
            if (!query.DoQuery().Succeeded() || !query.ResultExists())
            {
                SetReply(data, "Snapshot", "{}", kFailed, "2");
                return LogTrace("MileageNativeBridge:: %s::failed", "getSnapshotPt");
            }
            const DQE::ResultRow* row = query.First();
            if (!row)
                return;
            // Column 0 holds the miles and column 1 the expense. Both are copied into named
            // strings, which keeps the pointers from OrZero valid while the snapshot is built.
            const std::string miles = query.GetString(row, 0).c_str();
            const std::string expense = query.GetString(row, 1).c_str();
            snapshot = SnapshotObject(OrZero(miles), OrZero(expense), fiscalBegin);
            SetReply(data, "Snapshot", std::move(snapshot), kSucceeded, "0");
        });
    MileageDocument document = Document("SnapshotData", data);
    LogTrace("MileageNativeBridge::Exiting %s", "getSnapshotPt");
    return document;
}

bool isSnapshotPartitionQueryDisabled()
{
    static bool known = false;
    static bool disabled = false;
    // The value is read before known is set, so an exception leaves known false: this call answers
    // false, which selects the partition query, and the next call asks again.
    if (!known)
        Guarded([] { LogError("DCE check failed for SnapshotPartitionQuery flag."); },
                [] {
                    std::string value;
                    FileSystem::DCE::GetValue2("TrackMileage", "SnapshotPartitionQuery", value);
                    // Just the exact text "0" disables the partition query; an empty or different
                    // value leaves it on.
                    disabled = value == "0";
                    known = true;
                });
    return known && disabled;
}

char* MileageReplyText(const MileageDocument& document)
{
    return LocalCopy(WriteJson(document, false));
}

TESSARA_EXPORT char* GetClassesDataForMileage()
{
    return ReplyOf("GetClassesDataForMileage", getClassesPt);
}

TESSARA_EXPORT char* GetItemsDataForMileage()
{
    return ReplyOf("GetItemsDataForMileage", getItemsPt);
}

TESSARA_EXPORT char* GetUserDataForMileage(LONG userList)
{
    return ReplyOf("GetUserDataForMileage", [userList] { return getUsersPt(userList); });
}

TESSARA_EXPORT char* GetVehiclesDataForMileage()
{
    return ReplyOf("GetVehiclesDataForMileage", getVehiclesPt);
}

TESSARA_EXPORT char* FetchSnapshotData(const char* beginDate, const char* endDate)
{
    return ReplyOf("FetchSnapshotData", [&] { return getSnapshotPt(beginDate, endDate); });
}

// The window's first load: every list and an empty snapshot. Each part keeps its own outcome; the whole has none.
TESSARA_EXPORT char* GetMileageMorvDTData()
{
    LogInfo("AdvancedTrackMileage::GetMileageMorvDTData::Entering %s", "GetMileageMorvDTData");
    // A braced list is evaluated left to right, so the host is read in this order, which differs
    // from the order in the reply. The null dates ask for the snapshot of zeros.
    MileageDocument parts[] = {getUsersPt(11), getClassesPt(), getVehiclesPt(), getItemsListPt(),
                               getSnapshotPt(nullptr, nullptr)};
    MileageDocument combined;
    constexpr std::size_t kOrder[] = {0, 1, 3, 2, 4}; // users, classes, items, vehicles, snapshot
    for (const std::size_t index : kOrder)
    {
        // Relies on each part having a root with exactly one member. That member's object is moved
        // out, so each index may appear in kOrder just once.
        auto& [key, data] = parts[index].front();
        AppendChild(combined, key, std::move(data));
    }
    char* reply = MileageReplyText(combined);
    LogInfo("AdvancedTrackMileage::GetMileageMorvDTData::Exiting %s", "GetMileageMorvDTData");
    return reply;
}
