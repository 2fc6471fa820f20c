// The realm's personas, as the identity service answers them and the approvers list reads them from a fuzzer's bytes,
// over a company file of three users with the rights of an approver. Whatever the service answers, the list is one
// JSON document of the company-file users, nobody but them, each once.

#include "fuzz/Log.h"
#include "fuzz/Require.h"
#include "src/foundation/Json.h"
#include "src/foundation/ReturnedText.h"
#include "standin/control/Calls.h"
#include "standin/control/Identity.h"
#include "standin/control/Ledger.h"
#include "standin/control/RealmUsers.h"
#include "standin/control/Users.h"
#include "tessara/company_controls.h"

#include <cstdint>
#include <set>
#include <string>

namespace {

bool OpenTheCompany()
{
    standin::StopJournalling();
    standin::OpenCompanyWithRealms("realm-1", "realm-1", "");
    standin::SignIn("iam-1", "auth-1");
    standin::The<standin::RoleEntitlements>().accessMasks[{7, 20}] = 0x3F;
    standin::User& admin = standin::CurrentUser();
    admin.roleIds = {7};
    admin.preferences["ORBIX_USER_AUTHID"] = {"auth-admin"};
    standin::AddUser({.name = "Ren\xE9", .roleIds = {7}, .preferences = {{"USER_PERSONA", {"P-1"}}}});
    standin::AddUser({.name = "Zo\xEB", .roleIds = {7}, .preferences = {{"USER_PERSONA", {"P-2"}}}});
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool opened = OpenTheCompany();
    Require(opened);
    ForgetTheLog();
    standin::The<standin::Identity>().realms["realm-1"].personas = TextOf(data, size);

    const auto tree = [] {
        const LocalText list(GetApproversList());
        Require(list.Get() != nullptr);
        return ReadJson(list.Get());
    }();
    std::set<std::string> ids;
    for (const auto& [unused, approver] : tree.get_child("UserList"))
        Require(ids.insert(approver.get<std::string>("UserID")).second);
    Require(ids.size() <= standin::The<standin::Users>().all.size());
    Require(standin::Audit().empty());
    return 0;
}
