// The mileage library's trips and rates as JSON documents over the company's trips and the mileage subject. What is
// saved is in the next load, the calendar and the snapshot's query; a document that does not read changes nothing.

#include "platform/host/MileageLib/MileageDBHelpers.h"

#include "platform/host/ToolsLib/Locking.h"
#include "standin/control/Activities.h"
#include "standin/control/Calls.h"
#include "standin/control/Clock.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"
#include "standin/control/Mileage.h"

#include <boost/property_tree/json_parser.hpp>

#include <sstream>

using namespace standin;
using boost::property_tree::ptree;
using Error = AdvancedTrackMileageWorkflow_Error;
using Util::TString;

namespace {

struct Refusal : std::runtime_error
{
    Refusal(Error error, const std::string& message) : runtime_error(message), error(error) {}
    Error error;
};

std::string Write(const ptree& tree)
{
    std::ostringstream out;
    boost::property_tree::write_json(out, tree, false);
    return out.str();
}

ptree Read(const TString& input)
{
    std::istringstream in{std::string(input.c_str())};
    ptree tree;
    try
    {
        boost::property_tree::read_json(in, tree);
    }
    catch (const boost::property_tree::ptree_error&)
    {
        throw Refusal(Error::InvalidInput, "the document is not JSON");
    }
    return tree;
}

std::string MoneyText(const BalType& amount)
{
    char text[kMoneyTextSize];
    return Money2Str(text, amount, kMoneyPlain);
}

BalType ReadMoney(const ptree& tree, const char* key)
{
    const DMBalType amount(tree.get<std::string>(key, "").c_str());
    if (amount.flags & (BalType::kInvalid | BalType::kEmpty))
        throw Refusal(Error::InvalidInput, std::string("no amount for ") + key);
    return amount;
}

DateType32 ReadDate(const ptree& tree, const char* key, bool required = true)
{
    const std::string text = tree.get<std::string>(key, "");
    if (text.empty() && !required)
        return NullDate;
    const DateType32 date = DMDateType(text.c_str()).GetDateType();
    if (!date.ValidDate())
        throw Refusal(Error::InvalidInput, std::string("no date for ") + key);
    return date;
}

LONG ReadId(const ptree& tree, const char* key)
{
    try
    {
        return tree.get<LONG>(key, 0);
    }
    catch (const boost::property_tree::ptree_error&)
    {
        throw Refusal(Error::InvalidInput, std::string("no number for ") + key);
    }
}

int ReadElement(const ptree& tree, const char* key, EdListTypeType list, bool required)
{
    const LONG recNum = ReadId(tree, key);
    if (recNum == 0 && !required)
        return 0;
    if (!ListStore::Of(list).Find(recNum))
        throw Refusal(Error::NotFound, std::string("no such record for ") + key);
    return recNum;
}

ptree TripTree(const FTrip& trip)
{
    ptree tree;
    tree.put("Id", trip.recNum);
    tree.put("VehicleId", trip.vehicle);
    tree.put("StartDate", IsoText(trip.start));
    tree.put("EndDate", trip.end.IsZero() ? std::string() : IsoText(trip.end));
    tree.put("TotalMiles", MoneyText(trip.miles));
    tree.put("Billable", trip.billing == TripBillingStatus::Unbilled || trip.billing == TripBillingStatus::Billed);
    tree.put("CustomerId", trip.customer);
    tree.put("ItemId", trip.item);
    return tree;
}

ptree RateTree(const MileageRate& rate)
{
    ptree tree;
    tree.put("Id", rate.id);
    tree.put("EffectiveDate", IsoText(rate.effective));
    tree.put("Rate", MoneyText(rate.rate));
    return tree;
}

ptree Succeeded(LONG id = 0)
{
    ptree answer;
    answer.put("Status", "Success");
    if (id)
        answer.put("Id", id);
    return answer;
}

// Runs the work and writes its answer, or the refusal, to the output.
template <class Work>
Error Answer(std::string_view call, TString& output, Work work)
{
    if (Fails(call))
    {
        output = Write([] {
                     ptree failed;
                     failed.put("Status", "Failed");
                     failed.put("Message", "the company file cannot be read");
                     return failed;
                 }())
                     .c_str();
        return Error::Failed;
    }
    try
    {
        output = Write(work()).c_str();
        return Error::Success;
    }
    catch (const Refusal& refusal)
    {
        ptree failed;
        failed.put("Status", "Failed");
        failed.put("Message", refusal.what());
        output = Write(failed).c_str();
        return refusal.error;
    }
}

std::vector<LONG> ReadIds(const TString& input)
{
    const ptree tree = Read(input);
    std::vector<LONG> ids;
    if (const auto listed = tree.get_child_optional("Ids"))
        for (const auto& [key, id] : *listed)
            ids.push_back(ReadId(id, ""));
    if (ids.empty())
        throw Refusal(Error::InvalidInput, "nothing to delete");
    return ids;
}

bool HoldsRateLock()
{
    return LockCount(kMileageRateLock) > 0;
}

} // namespace

CApprovedTripsDBHelper* CApprovedTripsDBHelper::GetInstance()
{
    static CApprovedTripsDBHelper helper;
    return &helper;
}

Error CApprovedTripsDBHelper::LoadApprovedTrips(TString& output)
{
    return Answer("CApprovedTripsDBHelper::LoadApprovedTrips", output, [] {
        ptree trips;
        for (const auto& [recNum, trip] : The<Activities>().trips)
            trips.push_back({"", TripTree(trip)});
        ptree document;
        document.add_child("Trips", trips);
        return document;
    });
}

Error CApprovedTripsDBHelper::AddOrUpdateApprovedTripsFromJson(const TString& input, bool echo, TString& output)
{
    return Answer("CApprovedTripsDBHelper::AddOrUpdateApprovedTripsFromJson", output, [&] {
        const ptree tree = Read(input);
        FTrip trip;
        trip.recNum = ReadId(tree, "Id");
        if (trip.recNum && !The<Activities>().trips.contains(trip.recNum))
            throw Refusal(Error::NotFound, "no such trip");
        trip.vehicle = ReadElement(tree, "VehicleId", EdListTypeType::Vehicles, true);
        trip.start = ReadDate(tree, "StartDate");
        trip.end = ReadDate(tree, "EndDate", false);
        if (!trip.end.IsZero() && trip.end < trip.start)
            throw Refusal(Error::InvalidInput, "the trip ends before it starts");
        trip.miles = ReadMoney(tree, "TotalMiles");
        trip.billing = tree.get<std::string>("Billable", "0") == "1" || tree.get<std::string>("Billable", "") == "true"
                           ? TripBillingStatus::Unbilled
                           : TripBillingStatus::NonBillable;
        trip.customer = ReadElement(tree, "CustomerId", EdListTypeType::Names, false);
        trip.item = ReadElement(tree, "ItemId", EdListTypeType::Items, false);
        trip.recNum = SaveTrip(trip);
        ptree answer = Succeeded(trip.recNum);
        if (echo)
            answer.add_child("Trip", TripTree(The<Activities>().trips.at(trip.recNum)));
        return answer;
    });
}

Error CApprovedTripsDBHelper::DeleteApprovedTrips(const TString& input, TString& output)
{
    return Answer("CApprovedTripsDBHelper::DeleteApprovedTrips", output, [&] {
        const std::vector<LONG> ids = ReadIds(input);
        for (const LONG id : ids)
            if (!The<Activities>().trips.contains(id))
                throw Refusal(Error::NotFound, "no trip " + std::to_string(id));
        for (const LONG id : ids)
            if (The<Activities>().trips.contains(id))
                DeleteTrip(id);
        return Succeeded();
    });
}

CMileageRateDBHelper* CMileageRateDBHelper::GetInstance()
{
    static CMileageRateDBHelper helper;
    return &helper;
}

Error CMileageRateDBHelper::LoadMileageRate(TString& output)
{
    return Answer("CMileageRateDBHelper::LoadMileageRate", output, [] {
        ptree rates;
        for (const auto& [id, rate] : The<Mileage>().rates)
            rates.push_back({"", RateTree(rate)});
        ptree document;
        document.add_child("Rates", rates);
        return document;
    });
}

Error CMileageRateDBHelper::AddOrUpdateMileageRateFromJson(const TString& input, bool echo, TString& output)
{
    return Answer("CMileageRateDBHelper::AddOrUpdateMileageRateFromJson", output, [&] {
        if (!HoldsRateLock())
            throw Refusal(Error::Locked, "the mileage rates are not open for editing");
        const ptree tree = Read(input);
        MileageRate rate;
        rate.id = ReadId(tree, "Id");
        if (rate.id && !The<Mileage>().rates.contains(rate.id))
            throw Refusal(Error::NotFound, "no such rate");
        rate.effective = ReadDate(tree, "EffectiveDate");
        rate.rate = ReadMoney(tree, "Rate");
        rate.id = AddMileageRate(rate);
        ptree answer = Succeeded(rate.id);
        if (echo)
            answer.add_child("Rate", RateTree(The<Mileage>().rates.at(rate.id)));
        return answer;
    });
}

Error CMileageRateDBHelper::DeleteMileageRate(const TString& input, TString& output)
{
    return Answer("CMileageRateDBHelper::DeleteMileageRate", output, [&] {
        if (!HoldsRateLock())
            throw Refusal(Error::Locked, "the mileage rates are not open for editing");
        const std::vector<LONG> ids = ReadIds(input);
        auto& rates = The<Mileage>().rates;
        for (const LONG id : ids)
            if (!rates.contains(id))
                throw Refusal(Error::NotFound, "no rate " + std::to_string(id));
        for (const LONG id : ids)
            rates.erase(id);
        return Succeeded();
    });
}

Error CMileageRateDBHelper::OnIsEditable(TString& output)
{
    return Answer("CMileageRateDBHelper::OnIsEditable", output, [] {
        ptree answer;
        LockReturnInfoType lock;
        if (HoldsRateLock() || AcquireLock(kMileageRateLock, &lock))
            answer.put("IsEditable", 1);
        else
        {
            TString holder;
            WhoHasTheLock(lock, holder);
            answer.put("IsEditable", 0);
            answer.put("LockedBy", holder.c_str());
        }
        return answer;
    });
}

Error CMileageRateDBHelper::ReleseWriteLock()
{
    Note("CMileageRateDBHelper::ReleseWriteLock");
    if (HoldsRateLock())
        ReleaseLock(kMileageRateLock);
    return Error::Success;
}

TrackMileageDBHelper::TrackMileageDBHelper()
{
    Record("TrackMileageDBHelper::TrackMileageDBHelper");
}

TrackMileageDBHelper::~TrackMileageDBHelper() = default;

bool TrackMileageDBHelper::IsMileageDataMigrationNeeded()
{
    return Ask("TrackMileageDBHelper::IsMileageDataMigrationNeeded").Or(!The<Mileage>().oldTrips.empty());
}

MigrationStatus TrackMileageDBHelper::MigrateOldMileageData()
{
    auto& old = The<Mileage>().oldTrips;
    if (Fails("TrackMileageDBHelper::MigrateOldMileageData"))
        return MigrationStatus::Failed;
    if (old.empty())
        return MigrationStatus::NotNeeded;
    for (FTrip& trip : old)
    {
        trip.recNum = 0;
        AddTrip(trip);
    }
    old.clear();
    return MigrationStatus::Completed;
}

AdvancedTrackMileageWorkflow_Error MileageDataHelper::GetItemsList(TString& output)
{
    return Answer("MileageDataHelper::GetItemsList", output, [] {
        ptree items;
        const auto& rates = The<Mileage>().itemRates;
        const ListStore& list = ListStore::Of(EdListTypeType::Items);
        for (const int recNum : list.InOrder())
        {
            const EdListEntry& entry = list.At(recNum);
            if (entry.Head().hidden || entry.deleted)
                continue;
            ptree item;
            item.put("Name", entry.qualifiedName);
            item.put("Id", recNum);
            const auto rate = rates.find(recNum);
            item.put("Rate", rate == rates.end() ? std::string() : MoneyText(rate->second));
            items.push_back({"", item});
        }
        ptree document;
        document.add_child("Items", items);
        return document;
    });
}
