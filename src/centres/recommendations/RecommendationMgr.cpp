// Native recommendations over the managed engine's, and the listener that starts the engine whenever a company file
// has finished opening.

#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/interop/Recommendations.h"
#include "src/foundation/Owner.h"
#include "tessara/centres.h"

#include <memory>

namespace {

// Owns the managed recommendation that it wraps.
class RecommendationImpl : public Recommendation
{
public:
    explicit RecommendationImpl(RecommendationInterop* recommendation) : m_recommendation(recommendation) {}

    std::string GetId() const override { return m_recommendation->GetId(); }
    std::string GetAction() const override { return m_recommendation->GetAction(); }
    std::string GetContent() const override { return m_recommendation->GetContent(); }
    std::string GetCreative() const override { return m_recommendation->GetCreative(); }
    std::string GetProduct() const override { return m_recommendation->GetProduct(); }
    std::string GetFeedbackUri() const override { return m_recommendation->GetFeedbackUri(); }
    std::string GetKey() const override { return m_recommendation->GetKey(); }
    std::string GetImagePath() const override { return m_recommendation->GetImagePath(); }
    std::string GetVisibility() const override { return m_recommendation->GetVisibility(); }
    std::string GetToolTip() const override { return m_recommendation->GetToolTip(); }
    std::string GetPosition() const override { return m_recommendation->GetPosition(); }
    float GetScore() const override { return m_recommendation->GetScore(); }
    bool GetTakeover() const override { return m_recommendation->GetTakeover(); }
    void OnClick() override { m_recommendation->OnClick(); }

private:
    std::unique_ptr<RecommendationInterop> m_recommendation;
};

class RecommendationLibNative : public IRecommendationLibNative
{
public:
    explicit RecommendationLibNative(const std::string& name) : m_name(name) {}

    void GetRecommendations(std::vector<Recommendation*>& recommendations) override
    {
        RecommendationLibInterop library(m_name);
        std::vector<RecommendationInterop*> found;
        std::size_t next = 0;
        // What is not yet wrapped is still ours, whatever stops the loop.
        const ScopeExit dropTheRest([&] {
            for (; next < found.size(); ++next)
                delete found[next];
        });
        library.GetRecommendations(found);
        recommendations.reserve(recommendations.size() + found.size());
        for (; next < found.size(); ++next)
            recommendations.push_back(new RecommendationImpl(found[next]));
    }

private:
    std::string m_name;
};

class RecommendationLibInitializerHandler : public CNotify<NotifyFileOpenAfterOpenComplete>
{
    void OnNotify(const NotifyFileOpenAfterOpenComplete&) override { MorvRecommendation::Initialize(); }
};

RecommendationLibInitializerHandler g_initializer;

} // namespace

// Out of line, so that the host, which derives from both, finds them in the library.
Recommendation::Recommendation() = default;
Recommendation::Recommendation(const Recommendation&) = default;
Recommendation::~Recommendation() = default;

IRecommendationLibNative::IRecommendationLibNative() = default;
IRecommendationLibNative::IRecommendationLibNative(const IRecommendationLibNative&) = default;
IRecommendationLibNative::~IRecommendationLibNative() = default;

TESSARA_EXPORT IRecommendationLibNative* CreateRecLibrary(const std::string& name)
{
    return new RecommendationLibNative(name);
}

// The managed classes' copying members, which native code compiles.

RecommendationInterop::RecommendationInterop(const RecommendationInterop&) = default;
RecommendationLibInterop::RecommendationLibInterop(const RecommendationLibInterop&) = default;
RecommendationLibInterop& RecommendationLibInterop::operator=(const RecommendationLibInterop&) = default;
