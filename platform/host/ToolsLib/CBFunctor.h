#pragma once

// The host's callbacks of one argument: what to call, on which object, and the adapter that makes the call. Their
// members are defined here, so that the bridge and the stand-in each compile their own; only the comparison is the
// host's.

#include "tessara/export.h"

#include <cstring>
#include <type_traits>

class CBFunctorBase
{
public:
    // Passed by the host where a callback is to start empty.
    struct DummyInit
    {
    };

    // Either a plain function or a member function; a member-function pointer takes two words.
    union Function
    {
        void (*plain)();
        unsigned char member[2 * sizeof(void*)];
    };

    Function function{};
    const void* callee = nullptr; // null for a plain function
};

// Equal when both name the same function on the same object.
bool operator==(const CBFunctorBase& left, const CBFunctorBase& right);

template <class P1>
class TESSARA_API CBFunctor1 : public CBFunctorBase
{
public:
    using Thunk = void (*)(const CBFunctorBase& functor, P1 argument);

    CBFunctor1(DummyInit* = nullptr) { ClearCallback(); }

    // How the host makes one. `member` is a member function of `Callee` that takes P1.
    template <class Callee, class Member>
    CBFunctor1(Callee& object, Member member)
    {
        static_assert(sizeof(Member) <= sizeof(Function::member));
        ClearCallback();
        std::memcpy(function.member, &member, sizeof(Member));
        callee = &object;
        thunk = [](const CBFunctorBase& self, P1 argument) {
            Member called;
            std::memcpy(&called, self.function.member, sizeof(Member));
            (static_cast<Callee*>(const_cast<void*>(self.callee))->*called)(argument);
        };
    }

    explicit CBFunctor1(void (*plain)(P1))
    {
        ClearCallback();
        function.plain = reinterpret_cast<void (*)()>(plain);
        thunk = [](const CBFunctorBase& self, P1 argument) {
            reinterpret_cast<void (*)(P1)>(self.function.plain)(argument);
        };
    }

    CBFunctor1(const CBFunctor1& other) = default;
    CBFunctor1& operator=(const CBFunctor1& other)
    {
        function = other.function;
        callee = other.callee;
        thunk = other.thunk;
        return *this;
    }
    // Leaves the source as it was.
    CBFunctor1& operator=(CBFunctor1&& other) { return *this = static_cast<const CBFunctor1&>(other); }

    void operator()(P1 argument) const { thunk(*this, argument); }

    Thunk thunk = nullptr;

private:
    void ClearCallback()
    {
        std::memset(&function, 0, sizeof function);
        callee = nullptr;
        thunk = nullptr;
    }
};
