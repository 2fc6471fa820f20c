// The mileage window's trips, rates and item list pass through unread: the host's mileage library reads and writes
// them, keeps the rate lock and writes the answers, and the window gets those answers back as they are.

#include "platform/host/MileageLib/MileageDBHelpers.h"
#include "platform/interop/TrackMileage.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/customers.h"

using Util::TString;

namespace {

// One pass of a text through the host: traces around the call, and the host's output, or the empty text, back.
template <class Call>
char* PassThrough(const char* logName, const char* exportName, Call call)
{
    // The prefix becomes part of the format string, so logName must not contain a percent sign.
    // For the approved trips the first trace reads
    // "AdvancedTrackMileage::GetApprovedTripsData::Entering GetApprovedTripsData".
    const std::string prefix = std::string("AdvancedTrackMileage::") + logName;
    LogTrace((prefix + "::Entering %s").c_str(), exportName);
    // Starts empty, so a call that writes nothing makes the reply the empty text.
    TString output;
    call(output);
    LogTrace((prefix + "::Exiting %s").c_str(), exportName);
    // The host's text dies with this function, so the caller is handed a copy.
    return LocalCopy(output);
}

// Gives the host's own instance by reference; callers here neither create nor free it.
CApprovedTripsDBHelper& Trips()
{
    return *CApprovedTripsDBHelper::GetInstance();
}

CMileageRateDBHelper& Rates()
{
    return *CMileageRateDBHelper::GetInstance();
}

} // namespace

TESSARA_EXPORT char* GetApprovedTripsData()
{
    return PassThrough("GetApprovedTripsData", "GetApprovedTripsData",
                       [](TString& output) { Trips().LoadApprovedTrips(output); });
}

TESSARA_EXPORT char* AddOrUpdateApprovedTrip(const char* trip, bool echo)
{
    // The lambda captures by reference, which holds because PassThrough runs it before returning.
    // The JSON is not checked here, and echo goes to the host unchanged.
    return PassThrough("AddOrUpdateApprovedTrip", "AddOrUpdateApprovedTrip",
                       [&](TString& output) { Trips().AddOrUpdateApprovedTripsFromJson(TString(trip), echo, output); });
}

TESSARA_EXPORT char* DeleteApprovedTrip(const char* trips)
{
    // The text may name what to delete in whatever form the host reads; this code only wraps it in
    // a TString.
    return PassThrough("DeleteApprovedTrip", "DeleteApprovedTrip",
                       [&](TString& output) { Trips().DeleteApprovedTrips(TString(trips), output); });
}

TESSARA_EXPORT char* GetMileageRatesData()
{
    // The two names differ here, so a search of the log for this export should use the second one,
    // which ends the trace line.
    return PassThrough("GetdMileageRateData", "GetMileageRatesData",
                       [](TString& output) { Rates().LoadMileageRate(output); });
}

TESSARA_EXPORT char* AddOrUpdateMileageRate(const char* rate, bool echo)
{
    return PassThrough("AddOrUpdateMileageRate", "AddOrUpdateMileageRate",
                       [&](TString& output) { Rates().AddOrUpdateMileageRateFromJson(TString(rate), echo, output); });
}

TESSARA_EXPORT char* DeleteMileageRate(const char* rates)
{
    return PassThrough("DeleteMileageRate", "DeleteMileageRate",
                       [&](TString& output) { Rates().DeleteMileageRate(TString(rates), output); });
}

TESSARA_EXPORT char* OnIsMileageRateEditable()
{
    // The answer is the host's text, not a bool, so the window has to read it to learn whether
    // rates can be edited.
    return PassThrough("OnIsMileageRateEditable", "OnIsMileageRateEditable",
                       [](TString& output) { Rates().OnIsEditable(output); });
}

TESSARA_EXPORT char* OnMileageRateEditableClosed()
{
    // Called for its effect, the release of the host's write lock on rates. The output is left
    // alone, so the reply is the empty text.
    return PassThrough("OnMileageRateEditableClosed", "OnMileageRateEditableClosed",
                       [](TString&) { Rates().ReleseWriteLock(); });
}

TESSARA_EXPORT char* GetItemsListForMileage()
{
    return PassThrough("GetItemsListForMileage", "GetItemsListForMileage", [](TString& output) {
        // Unlike trips and rates, the items come from a helper made for this one call. It is gone
        // before the reply is copied, which is fine because the text is in output.
        MileageDataHelper helper;
        helper.GetItemsList(output);
    });
}

TESSARA_EXPORT void ExecuteJSForTrackMileage(std::string script)
{
    // An exception from the script call ends in the log, and the caller gets no sign of it. The
    // pointer passed on belongs to script and is valid until this function returns.
    Guarded([] { LogError("MileageNativeBridge::Error occurred while executing JS script."); },
            [&] { TrackMileageInterop::ExecuteJSForTrackMileage(script.c_str()); });
}
