#pragma once

// The names of the online service's plans, as DocManUtil::GetBillingPlanName gives them.

namespace DocManBillingPlans {

// Comes with the host's connected bundle.
inline constexpr const char* kConnectBundle = "MorvAD_ConnectBundle";

// Five attachments each, with the two desktop editions, monthly and annual.
inline constexpr const char* kFirstGroup[] = {"MorvAD_Tavrin_5_Monthly", "MorvAD_Tavrin_5_Annual",
                                              "MorvAD_TavrinPlus_5_Monthly", "MorvAD_TavrinPlus_5_Annual"};

inline constexpr const char* kSecondGroup[] = {"MorvAD_Quellen_5_Monthly", "MorvAD_Quellen_5_Annual",
                                               "MorvAD_Quellen_Unlimited"};

} // namespace DocManBillingPlans
