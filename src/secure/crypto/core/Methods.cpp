#include "src/secure/crypto/core/Methods.h"

#include "src/secure/crypto/core/Objects.h"

namespace Tessara::Crypto {
namespace {

// No later record could do better after one of these.
bool EndsSearch(Status status)
{
    return status == kOk || status == kNoMemory || status == kCancelled || status == kMethodFailure18;
}

} // namespace

Status MethodArea::KitFindMethod(Direction direction, KeyObject* key, MethodList methods, MethodSetup setup)
{
    setup.info = m_info;
    Status status = kNoMethod;
    for (; methods && *methods && !EndsSearch(status); ++methods)
    {
        const MethodRecord& record = **methods;
        if (record.type == &m_type && record.direction == direction)
            status = SetUp(record, key, setup);
    }
    if (status != kOk)
        Release();
    return status;
}

Status MethodArea::SetUp(const MethodRecord& record, KeyObject* key, MethodSetup setup)
{
    if (record.keyType)
    {
        if (const Status status = KitGetKeyInfo(key, &setup.key, *record.keyType))
            return status;
    }
    Release();
    if (!m_context.Reset(record.methods->contextSize))
        return kNoMemory;
    m_method = record.methods->construct(m_context.data());
    return KitMapMethodStatus(m_method->Init(setup));
}

void MethodArea::Release()
{
    if (!m_method)
        return;
    std::exchange(m_method, nullptr)->~Method();
    Wipe(m_context.data(), m_context.size());
}

} // namespace Tessara::Crypto
