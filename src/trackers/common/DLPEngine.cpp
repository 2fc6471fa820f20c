// The host's permissions engine keeps its destructor in this library, so that an engine can be ended from either side.

#include "platform/host/PermissionsEngine/DLPEngine.h"

DLPEngine::~DLPEngine()
{
    delete m_cache;
}
