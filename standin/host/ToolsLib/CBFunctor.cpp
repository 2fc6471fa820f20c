/*
 * Functors are equal when callee and the stored function bytes match.
 */
#include "platform/host/ToolsLib/CBFunctor.h"

bool operator==(const CBFunctorBase& left, const CBFunctorBase& right)
{
    return left.callee == right.callee &&
           std::memcmp(left.function.member, right.function.member, sizeof left.function.member) == 0;
}
