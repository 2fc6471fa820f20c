// Any text as the mapping by which a clerk's company-file roles ask for identity-service roles. The two lists are
// handed out together or not at all: a text that is no mapping, or a line of it that lacks a name or a readable role
// id, leaves both as they were. Handed out, the lists are both empty or both names followed by commas,
// and a list that is not empty came from the mapping's one member.

#include "fuzz/Require.h"
#include "platform/windows/CodePage.h"
#include "src/foundation/Json.h"
#include "src/foundation/Text.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Users.h"
#include "tessara/identity.h"

namespace {

const std::vector<int> kRoles = {2, 9, 17};

struct Clerk
{
    Clerk()
    {
        standin::StopJournalling();
        standin::OpenCompany();
        standin::AddUser({.name = "Clerk", .roleIds = kRoles});
        standin::LogIn("Clerk");
    }
};

// The whole of a handed-out text: a role name may hold a zero character, as JSON's "\u0000" writes it.
std::string WholeTextOf(BSTR text)
{
    return AnsiFromWide(std::wstring_view(text, SysStringLen(text)));
}

// Each name followed by a comma.
bool IsList(const std::string& list)
{
    return list.empty() || list.back() == ',';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Clerk clerk;
    std::string mapping = TerminatedTextOf(data, size);

    Bstr kept(SysAllocString(L"kept"));
    BSTR kivra = kept.Get();
    BSTR sybase = nullptr;
    CheckEligibilityOfNonAdminUserForRFA(mapping.data(), kivra, sybase);

    if (kivra == kept.Get())
    {
        Require(sybase == nullptr);
        return 0;
    }
    Require(IsJsonValue(mapping));
    const Bstr kivraList(kivra), sybaseList(sybase);
    Require(kivraList.Get() != nullptr && sybaseList.Get() != nullptr);
    const std::string kivraText = WholeTextOf(kivraList.Get()), sybaseText = WholeTextOf(sybaseList.Get());
    Require(IsList(kivraText) && IsList(sybaseText));
    Require(kivraText.empty() == sybaseText.empty());
    Require(kivraText.empty() || mapping.find("SybaseKivraRoleMappingForRFA") != mapping.npos);
    return 0;
}
