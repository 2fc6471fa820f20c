#include "src/secure/crypto/Status.h"

#include <utility>

namespace Tessara::Crypto {

Status KitMapMethodStatus(MethodStatus status)
{
    static constexpr std::pair<MethodStatus, Status> kCounterparts[] = {
        {MethodStatus::Ok, kOk},
        {MethodStatus::Cancelled, kCancelled},
        {MethodStatus::Failure3, kMethodFailure3},
        {MethodStatus::Failure4, kMethodFailure4},
        {MethodStatus::BadData, kBadData},
        {MethodStatus::BadLength, kBadLength},
        {MethodStatus::BadModulusLength, kBadModulusLength},
        {MethodStatus::NotSupported, kNotSupported},
        {MethodStatus::OutputTooSmall, kOutputTooSmall},
        {MethodStatus::NotKeyed, kNotKeyed},
        {MethodStatus::BadKeyLength, kBadKeyLength},
        {MethodStatus::NotAvailable, kNotAvailable},
        {MethodStatus::MalformedInfo, kMalformedInfo},
        {MethodStatus::NoMemory, kNoMemory},
        {MethodStatus::BadExponent, kBadExponent},
        {MethodStatus::Failure18, kMethodFailure18},
        {MethodStatus::Failure19, kMethodFailure19},
        {MethodStatus::Failure20, kMethodFailure20},
    };
    for (const auto& [method, toolkit] : kCounterparts)
    {
        if (method == status)
            return toolkit;
    }
    return kUnexpectedFailure;
}

} // namespace Tessara::Crypto
