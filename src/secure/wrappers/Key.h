#pragma once

#include "src/secure/Buffer.h"

namespace SCE {

// Key bytes and the toolkit's key object over them. Tests false when there are none or the toolkit refuses them.
class Key
{
public:
    Key() = default;
    Key(Crypto::InfoAccessor type, Buffer keyBytes) : m_bytes(std::move(keyBytes))
    {
        if (const Crypto::ByteItem item = Crypto::AsItem(View()); m_bytes)
            Crypto::MakeKey(m_object, type, &item);
    }

    explicit operator bool() const { return m_object != nullptr; }
    Crypto::KeyObject* KeyObject() const { return m_object.get(); }
    Bytes View() const { return m_bytes.View(); }
    std::uint32_t Length() const { return m_bytes.Length(); }

private:
    Buffer m_bytes;
    Crypto::OwnedKey m_object;
};

} // namespace SCE
