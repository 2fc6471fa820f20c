#include "platform/host/UtilitiesLib/ResourceManager.h"

#include "standin/control/Calls.h"
#include "standin/control/Resources.h"

namespace Util {

ResourceManager& GetResourceManager()
{
    return standin::The<ResourceManager>();
}

void ResourceManager::LoadStringA(HINSTANCE, WORD group, WORD entry, TString& text, Status& status, int options)
{
    if (standin::Fails("ResourceManager::LoadStringA", group, entry, options))
    {
        status = Status::NotFound();
        return;
    }
    const auto& texts = standin::The<standin::StringResources>().texts;
    if (const auto found = texts.find({group, entry}); found != texts.end())
        text = found->second;
    else
        text.Format("string %u:%u", group, entry);
    status = Status::Success();
}

} // namespace Util
