// A target group from the windows is taken whole or not at all: taken, it holds exactly the customers it added.

#include "fuzz/ReminderJson.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "tessara/email.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const int customer = (standin::OpenCompany(), standin::AddCustomer({.name = "Ada", .recNum = 1}));
    const std::string json = FreshEngineAndText(data, size);
    char* id = nullptr;
    const int status = AddOrUpdateTargetGroup(json.c_str(), &id);
    const auto& groups = standin::The<standin::ReminderEngine>().groups;
    if (status != TxnReminderStatus::kDone)
    {
        Require(id == nullptr && (status == 0 || status == TxnReminderStatus::kInvalid));
        Require(groups.empty());
        return 0;
    }
    const int groupId = std::stoi(TakeId(id));
    const auto* group = standin::FindTargetGroup(groupId);
    Require(groups.size() == 1 && group != nullptr);
    Require(group->customers.empty() || (group->customers.size() == 1 && *group->customers.begin() == customer));
    return 0;
}
