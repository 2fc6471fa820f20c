#pragma once

// The managed recommendation engine: its libraries by name, and the recommendations it has made. Live holds on them
// are kept in the account "managed handle".

#include "standin/control/Host.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace standin {

struct RecommendationRecord
{
    std::string id;
    std::string action{};
    std::string content{};
    std::string creative{};
    std::string product{};
    std::string feedbackUri{};
    std::string key{};
    std::string imagePath{};
    std::string visibility{};
    std::string toolTip{};
    std::string position{};
    float score = 0;
    bool takeover = false;
    int clicks = 0;
};

struct RecommendationEngine
{
    std::map<std::string, std::vector<std::intptr_t>> libraries; // the objects of each library, in order
    std::map<std::intptr_t, RecommendationRecord> objects;
    std::intptr_t lastObject = 0;
    int initializations = 0;
};

// Appends to the library, which is made when it is new, and gives the recommendation's object.
std::intptr_t AddRecommendation(const std::string& library, RecommendationRecord record);

} // namespace standin
