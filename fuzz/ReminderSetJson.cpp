// A reminder set from the windows is taken whole or not at all: taken, it reads back as the one set with its id.

#include "fuzz/ReminderJson.h"
#include "tessara/email.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string json = FreshEngineAndText(data, size);
    char* id = nullptr;
    const int status = AddOrUpdateReminderSet("Invoice", json.c_str(), &id);
    if (status != TxnReminderStatus::kDone)
    {
        // Nothing was stored: the text was no set, or it named a set that the empty engine does not have.
        Require(id == nullptr && (status == 0 || status == TxnReminderStatus::kNotFound));
        Require(standin::The<standin::ReminderEngine>().sets[FormViewType::Invoice].empty());
        return 0;
    }
    const std::string setId = TakeId(id);
    char* sets = nullptr;
    Require(GetAllReminderSets("Invoice", &sets) == TxnReminderStatus::kDone);
    const auto list = TakeDocument(sets, "reminderSets");
    Require(list.size() == 1 && list.front().second.get<std::string>("setId") == setId);
    return 0;
}
