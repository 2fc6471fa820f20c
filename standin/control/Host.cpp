#include "standin/control/Host.h"

namespace standin {

Host& Host::Instance()
{
    static Host* const host = new Host;
    return *host;
}

} // namespace standin
