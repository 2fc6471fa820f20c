// The learn-and-support control of the host's side bar, which the bridge finds by its decorated name.

#include "standin/control/Calls.h"
#include "standin/control/Modules.h"

namespace {

void HideWPFLASControl()
{
    standin::Record("SidebarLearnLinklistManager::hideWPFLASControl");
}

const standin::LibraryFunction kHide("DomainLib", "?hideWPFLASControl@SidebarLearnLinklistManager@@SAXXZ",
                                     HideWPFLASControl);

} // namespace
