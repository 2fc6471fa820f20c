#pragma once

#include "src/secure/crypto/core/Handlers.h"
#include "src/secure/crypto/core/InfoHolder.h"

#include <memory>

// The inside of the two kinds of object, and the descriptors through which an algorithm or a form of key joins.
namespace Tessara::Crypto {

struct AlgorithmObject : KitAllocated
{
    static constexpr std::uint32_t kTag = 0x14000000;
    static constexpr std::uint32_t kTagMask = 0xFF000000;
    // Set in the tag while a digest initialised without a key may be updated with no further check.
    static constexpr std::uint32_t kFastDigestBits = 0x0D00;

    InfoHolder holder;
    std::unique_ptr<AlgorithmHandler> handler;
    bool initialised = false;
    std::uint32_t tag = kTag;
    const AlgorithmObject* self = this;
};

struct KeyObject : KitAllocated
{
    static constexpr std::uint32_t kTag = 0x150000;
    static constexpr std::uint32_t kTagMask = 0xFF0000;
    // The tag's low byte is the key's kind: 0, or these bits once it holds an RSA public key.
    static constexpr std::uint32_t kRsaPublicBits = 0x86;
    static constexpr std::uint32_t kKindMask = 0xFF;

    InfoHolder holder;
    std::uint32_t tag = kTag;
    const KeyObject* self = this;
};

template <class Object>
bool IsValid(const Object* object)
{
    return object && object->self == object && (object->tag & Object::kTagMask) == Object::kTag;
}

// Descriptors are told apart by their addresses.
struct InfoType
{
};

struct AlgorithmInfoType : InfoType
{
    struct Class
    {
        // Validates the caller's info and records a tracked copy in the object's holder.
        Status (*addInfo)(const AlgorithmInfoType& type, AlgorithmObject& object, const void* info);
        // May be absent. Null means no memory.
        std::unique_ptr<AlgorithmHandler> (*makeHandler)(const AlgorithmInfoType& type, AlgorithmObject& object);
        // Derives a value that is asked for and not recorded; the caller records it.
        Status (*getInfo)(const AlgorithmInfoType& type, const void** out, AlgorithmObject& object);
    };

    constexpr explicit AlgorithmInfoType(const Class& typeClass) : infoClass(&typeClass) {}

    const Class* infoClass;
};

struct KeyInfoType : InfoType
{
    // Validates the caller's info and records a tracked copy in the key's holder.
    using Set = Status (*)(KeyObject& key, const void* info);
    // Derives the value from other info that the key holds; the caller records it.
    using Get = Status (*)(const void** out, KeyObject& key, const KeyInfoType& type);

    constexpr KeyInfoType(Set setInfo, Get getInfo) : set(setInfo), get(getInfo) {}

    Set set;
    Get get;
};

// The body of an accessor.
inline InfoKind Describe(const InfoType** out, const AlgorithmInfoType& type)
{
    *out = &type;
    return kAlgorithmInfoKind;
}

inline InfoKind Describe(const InfoType** out, const KeyInfoType& type)
{
    *out = &type;
    return kKeyInfoKind;
}

// The addInfo of a type that takes no info, and the getInfo of one that cannot be derived.
Status RecordNoInfo(const AlgorithmInfoType& type, AlgorithmObject& object, const void* info);
Status CannotDerive(const AlgorithmInfoType& type, const void** out, AlgorithmObject& object);

// By descriptor, which also reaches the types that have no accessor.
Status KitGetAlgorithmInfo(AlgorithmObject* object, const void** out, const AlgorithmInfoType& type);
Status KitGetKeyInfo(KeyObject* key, const void** out, const KeyInfoType& type);

} // namespace Tessara::Crypto
