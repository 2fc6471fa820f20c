#pragma once

#include "src/secure/crypto/core/Memory.h"

#include <new>

// A method is the leaf implementation of one algorithm in one direction. An object of its class is the method context.
namespace Tessara::Crypto {

struct AlgorithmInfoType;
struct KeyInfoType;
struct BlockPadding;

// Digests and generators, which have no direction, go by Decrypt.
enum class Direction : std::uint32_t
{
    Decrypt = 0,
    Encrypt = 1,
};

// How much input a block cipher keeps back for Final when it decrypts.
enum class HoldMode : std::uint32_t
{
    Nothing = 0,
    LastBlock = 1,
    LastTwoBlocks = 2,
    LastWideBlock = 3, // the same as LastBlock, as 16-byte padding asks for it
};

struct MethodSetup
{
    const void* info = nullptr; // the value recorded for the algorithm's info type
    const void* key = nullptr;  // the key's value for the record's key info type
    HoldMode holdMode = HoldMode::Nothing;
    BlockPadding* padding = nullptr; // under a block-buffered handler, whose functions the method may replace
    const CancelHook* cancel = nullptr;
};

// Each Init constructs the method anew. Its memory is wiped after its destructor has run.
class Method
{
public:
    virtual ~Method() = default;
    virtual MethodStatus Init(const MethodSetup& setup) = 0;
};

class DigestMethod : public Method
{
public:
    virtual void Update(Bytes data) = 0;
    // Starts a new message when it succeeds.
    virtual MethodStatus Final(const Output& out) = 0;
    virtual std::uint32_t OutputLength() const = 0;
};

class RandomMethod : public Method
{
public:
    virtual void Seed(Bytes seed) = 0;
    virtual MethodStatus Generate(MutableBytes out) = 0;
};

class CipherMethod : public Method
{
public:
    // The output may be the very same bytes as the input.
    virtual MethodStatus Update(const Output& out, Bytes in, const CancelHook* cancel) = 0;
    virtual MethodStatus Final(const Output& out) = 0;
    virtual std::uint32_t BlockSize() const = 0;
};

// How to make a method's context; its other slots are the virtual functions above.
struct AlgorithmMethodTable
{
    std::size_t contextSize;
    Method* (*construct)(void* context);
};

template <class T>
inline constexpr AlgorithmMethodTable kMethodsOf{sizeof(T), [](void* context) -> Method* { return ::new (context) T; }};

struct MethodRecord
{
    const AlgorithmInfoType* type;
    Direction direction;
    const KeyInfoType* keyType; // null when the method needs no key
    const AlgorithmMethodTable* methods;
};

// The method that a handler runs: what it asks of a method list, and the context of the record that fitted.
class MethodArea
{
public:
    MethodArea(const AlgorithmInfoType& type, const void* info) : m_type(type), m_info(info) {}
    ~MethodArea() { Release(); }

    // Sets up the first record that fits and accepts the key; `setup` gains the info and the key's value here.
    // Answers kNoMethod, or else the last refusal, when there is none.
    Status KitFindMethod(Direction direction, KeyObject* key, MethodList methods, MethodSetup setup);

    // Only after KitFindMethod has succeeded.
    template <class Family>
    Family& As() const
    {
        return static_cast<Family&>(*m_method);
    }
    bool IsReady() const { return m_method != nullptr; }

private:
    Status SetUp(const MethodRecord& record, KeyObject* key, MethodSetup setup);
    void Release();

    const AlgorithmInfoType& m_type;
    const void* m_info;
    SecureBuffer m_context;
    Method* m_method = nullptr;
};

} // namespace Tessara::Crypto
