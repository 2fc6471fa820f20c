#include "platform/interop/Recommendations.h"

#include "standin/control/Calls.h"
#include "standin/control/Recommendations.h"

using namespace standin;

std::intptr_t standin::AddRecommendation(const std::string& library, RecommendationRecord record)
{
    auto& engine = The<RecommendationEngine>();
    const std::intptr_t object = ++engine.lastObject;
    engine.objects.emplace(object, std::move(record));
    engine.libraries[library].push_back(object);
    return object;
}

namespace {

RecommendationRecord& RecordOf(const ManagedHandle& handle)
{
    return The<RecommendationEngine>().objects.at(handle.Object());
}

} // namespace

RecommendationInterop::~RecommendationInterop()
{
    Note("RecommendationInterop::~RecommendationInterop", RecordOf(m_recommendation).id);
}

std::string RecommendationInterop::GetId() const
{
    return RecordOf(m_recommendation).id;
}

std::string RecommendationInterop::GetAction() const
{
    return RecordOf(m_recommendation).action;
}

std::string RecommendationInterop::GetContent() const
{
    return RecordOf(m_recommendation).content;
}

std::string RecommendationInterop::GetCreative() const
{
    return RecordOf(m_recommendation).creative;
}

std::string RecommendationInterop::GetProduct() const
{
    return RecordOf(m_recommendation).product;
}

std::string RecommendationInterop::GetFeedbackUri() const
{
    return RecordOf(m_recommendation).feedbackUri;
}

std::string RecommendationInterop::GetKey() const
{
    return RecordOf(m_recommendation).key;
}

std::string RecommendationInterop::GetImagePath() const
{
    return RecordOf(m_recommendation).imagePath;
}

std::string RecommendationInterop::GetVisibility() const
{
    return RecordOf(m_recommendation).visibility;
}

std::string RecommendationInterop::GetToolTip() const
{
    return RecordOf(m_recommendation).toolTip;
}

std::string RecommendationInterop::GetPosition() const
{
    return RecordOf(m_recommendation).position;
}

float RecommendationInterop::GetScore() const
{
    return RecordOf(m_recommendation).score;
}

bool RecommendationInterop::GetTakeover() const
{
    return RecordOf(m_recommendation).takeover;
}

void RecommendationInterop::OnClick()
{
    Record("RecommendationInterop::OnClick", RecordOf(m_recommendation).id);
    ++RecordOf(m_recommendation).clicks;
}

RecommendationLibInterop::RecommendationLibInterop(const std::string& name) : m_name(name)
{
    Record("RecommendationLibInterop::RecommendationLibInterop", name);
}

RecommendationLibInterop::~RecommendationLibInterop() = default;

void RecommendationLibInterop::GetRecommendations(std::vector<RecommendationInterop*>& recommendations)
{
    Record("RecommendationLibInterop::GetRecommendations", m_name);
    const auto& libraries = The<RecommendationEngine>().libraries;
    const auto found = libraries.find(m_name);
    if (found == libraries.end())
        return;
    for (const std::intptr_t object : found->second)
        recommendations.push_back(new RecommendationInterop(ManagedHandle(object)));
}

void MorvRecommendation::Initialize()
{
    Record("MorvRecommendation::Initialize");
    ++The<RecommendationEngine>().initializations;
}
