#pragma once

// The managed recommendation engine: named libraries of suggested offers and actions. The copying members that the
// bridge compiles are marked for export.

#include "platform/interop/ManagedHandle.h"
#include "tessara/export.h"

#include <string>
#include <vector>

class RecommendationInterop
{
public:
    explicit RecommendationInterop(ManagedHandle recommendation) : m_recommendation(recommendation) {}
    TESSARA_API RecommendationInterop(const RecommendationInterop& other);
    ~RecommendationInterop();

    std::string GetId() const;
    std::string GetAction() const;
    std::string GetContent() const;
    std::string GetCreative() const;
    std::string GetProduct() const;
    std::string GetFeedbackUri() const;
    std::string GetKey() const;
    std::string GetImagePath() const;
    std::string GetVisibility() const;
    std::string GetToolTip() const;
    std::string GetPosition() const;
    float GetScore() const;
    bool GetTakeover() const;
    void OnClick();

private:
    ManagedHandle m_recommendation;
};

class RecommendationLibInterop
{
public:
    explicit RecommendationLibInterop(const std::string& name);
    TESSARA_API RecommendationLibInterop(const RecommendationLibInterop& other);
    // Leaves the other with an empty name.
    TESSARA_API RecommendationLibInterop(RecommendationLibInterop&& other) noexcept;
    TESSARA_API RecommendationLibInterop& operator=(const RecommendationLibInterop& other);
    ~RecommendationLibInterop();

    // Appends the library's present recommendations, which the caller then owns.
    void GetRecommendations(std::vector<RecommendationInterop*>& recommendations);

private:
    std::string m_name;
};

struct MorvRecommendation
{
    static void Initialize();
};
