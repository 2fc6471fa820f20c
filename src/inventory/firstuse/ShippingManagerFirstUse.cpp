// The shipping manager's first-use page. The owner of the company file and everyone else see different pages; both
// addresses come from the remote configuration.

#include "platform/host/UtilitiesLib/DCE.h"
#include "platform/interop/ShippingManager.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "tessara/identity.h"
#include "tessara/inventory.h"

namespace {

constexpr const char* kSection = "ShippingEngineMgr";

} // namespace

bool LaunchShippingManagerFTUWindow(HWND parent)
{
    return Guarded(false, "ShippingManagerUIMgr: Error during Launch of Shipping Manager FTU screen UI.", [&] {
        std::string address;
        FileSystem::DCE::GetValue2(kSection, "ShippingEngineFTU_URL", address);
        // Another user's page is read over the owner's, so an unconfigured one leaves the owner's address standing.
        if (!IsAdminUser())
            FileSystem::DCE::GetValue2(kSection, "ShippingEngineFTU_NonAdmin_URL", address);
        const Bstr page = ToBstr(address);
        return ShippingManagerInterop::LaunchShippingManagerFTUScreen(parent, page.Get());
    });
}
