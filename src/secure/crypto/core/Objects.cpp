#include "src/secure/crypto/core/Objects.h"

namespace Tessara::Crypto {
namespace {

template <class Object>
Status Create(Object** out)
{
    *out = new Object;
    return *out ? kOk : kNoMemory;
}

// Deleting wipes the object, its self pointer included.
template <class Object>
void Destroy(Object** object)
{
    if (IsValid(*object))
        delete *object;
    *object = nullptr;
}

template <class Object>
Status Make(std::unique_ptr<Object, ObjectDestroyer>& out, Status (*setInfo)(Object*, InfoAccessor, const void*),
            InfoAccessor accessor, const void* info)
{
    out.reset(new Object);
    const Status status = out ? setInfo(out.get(), accessor, info) : kNoMemory;
    if (status != kOk)
        out.reset();
    return status;
}

template <class Derive>
Status FindOrDerive(InfoHolder& holder, const InfoType& type, const void** out, Derive derive)
{
    if (const auto recorded = holder.Find(type))
    {
        *out = *recorded;
        return kOk;
    }
    const Status status = derive();
    return status == kOk ? holder.Record(type, *out) : status;
}

} // namespace

Status KitCreateAlgorithm(AlgorithmObject** out)
{
    return Create(out);
}

void KitDestroyAlgorithm(AlgorithmObject** object)
{
    Destroy(object);
}

Status MakeAlgorithm(OwnedAlgorithm& out, InfoAccessor accessor, const void* info)
{
    return Make(out, KitSetAlgorithmInfo, accessor, info);
}

Status KitSetAlgorithmInfo(AlgorithmObject* object, InfoAccessor accessor, const void* info)
{
    if (!IsValid(object))
        return kInvalidAlgorithm;
    const InfoType* descriptor = nullptr;
    if (accessor(&descriptor) != kAlgorithmInfoKind)
        return kAccessorFailed;
    // A handler without info is what remains when the holder ran out of memory and dropped its values.
    if (object->holder.HoldsInfo() || object->handler)
        return kInfoAlreadySet;

    const auto& type = static_cast<const AlgorithmInfoType&>(*descriptor);
    const Status status = type.infoClass->addInfo(type, *object, info);
    if (status != kOk || !type.infoClass->makeHandler)
        return status;
    object->handler = type.infoClass->makeHandler(type, *object);
    return object->handler ? kOk : kNoMemory;
}

Status KitGetAlgorithmInfo(AlgorithmObject* object, const void** out, const AlgorithmInfoType& type)
{
    if (!IsValid(object))
        return kInvalidAlgorithm;
    if (!object->holder.HoldsInfo())
        return kInfoNotSet;
    return FindOrDerive(object->holder, type, out, [&] { return type.infoClass->getInfo(type, out, *object); });
}

Status KitGetAlgorithmInfo(AlgorithmObject* object, const void** out, InfoAccessor accessor)
{
    const InfoType* descriptor = nullptr;
    if (accessor(&descriptor) != kAlgorithmInfoKind)
        return kAccessorFailed;
    return KitGetAlgorithmInfo(object, out, static_cast<const AlgorithmInfoType&>(*descriptor));
}

Status RecordNoInfo(const AlgorithmInfoType& type, AlgorithmObject& object, const void*)
{
    return object.holder.Record(type, nullptr);
}

Status CannotDerive(const AlgorithmInfoType&, const void**, AlgorithmObject&)
{
    return kWrongAlgorithmInfo;
}

Status KitCreateKey(KeyObject** out)
{
    return Create(out);
}

void KitDestroyKey(KeyObject** key)
{
    Destroy(key);
}

Status MakeKey(OwnedKey& out, InfoAccessor accessor, const void* info)
{
    return Make(out, KitSetKeyInfo, accessor, info);
}

Status KitSetKeyInfo(KeyObject* key, InfoAccessor accessor, const void* info)
{
    if (!IsValid(key))
        return kInvalidKey;
    const InfoType* descriptor = nullptr;
    const InfoKind kind = accessor(&descriptor);
    // No key's kind is ever kKeyInfoKind, so a key takes its info once.
    if (key->holder.HoldsInfo() && kind != (key->tag & KeyObject::kKindMask))
        return kKeyInfoAlreadySet;
    if (kind != kKeyInfoKind)
        return kWrongKind;
    return static_cast<const KeyInfoType*>(descriptor)->set(*key, info);
}

Status KitGetKeyInfo(KeyObject* key, const void** out, const KeyInfoType& type)
{
    if (!key)
        return kInvalidKey;
    if (!key->holder.HoldsInfo())
        return kKeyInfoNotSet;
    return FindOrDerive(key->holder, type, out, [&] { return type.get(out, *key, type); });
}

Status KitGetKeyInfo(KeyObject* key, const void** out, InfoAccessor accessor)
{
    const InfoType* descriptor = nullptr;
    if (accessor(&descriptor) != kKeyInfoKind)
        return kWrongKind;
    return KitGetKeyInfo(key, out, static_cast<const KeyInfoType&>(*descriptor));
}

} // namespace Tessara::Crypto
