#pragma once

// Recommendations of the managed engine (suggested offers and actions) for native callers. Nothing here catches: a
// failure of the engine reaches the caller.

#include "tessara/export.h"

#include <string>
#include <vector>

class TESSARA_API Recommendation
{
public:
    Recommendation(const Recommendation&);
    virtual ~Recommendation();

    virtual std::string GetId() const = 0;
    virtual std::string GetAction() const = 0;
    virtual std::string GetContent() const = 0;
    virtual std::string GetCreative() const = 0;
    virtual std::string GetProduct() const = 0;
    virtual std::string GetFeedbackUri() const = 0;
    virtual std::string GetKey() const = 0;
    virtual std::string GetImagePath() const = 0;
    virtual std::string GetVisibility() const = 0;
    virtual std::string GetToolTip() const = 0;
    virtual std::string GetPosition() const = 0;
    virtual float GetScore() const = 0;
    virtual bool GetTakeover() const = 0;
    virtual void OnClick() = 0;

protected:
    Recommendation();
};

class TESSARA_API IRecommendationLibNative
{
public:
    IRecommendationLibNative();
    IRecommendationLibNative(const IRecommendationLibNative&);
    virtual ~IRecommendationLibNative();

    // Appends the library's present recommendations after what the list holds. Each belongs to the caller, who
    // deletes it; they do not depend on the library, which may go first.
    virtual void GetRecommendations(std::vector<Recommendation*>& recommendations) = 0;
};

// The library of that name. The caller deletes it.
TESSARA_EXPORT IRecommendationLibNative* CreateRecLibrary(const std::string& name);
