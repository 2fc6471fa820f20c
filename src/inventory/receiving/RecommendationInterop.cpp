// The move of the recommendation library's handle is exported from here; its copies are the recommendations centre's.

#include "platform/interop/Recommendations.h"

#include <utility>

RecommendationLibInterop::RecommendationLibInterop(RecommendationLibInterop&& other) noexcept
    : m_name(std::exchange(other.m_name, std::string()))
{
}
