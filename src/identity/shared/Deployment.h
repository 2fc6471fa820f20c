#pragma once

// What a deployment fixes about the sign-in pages: the hosts of its pages and the identifiers of the offerings.

inline constexpr const char* kDownloadContentHost = "https://download.pellion.com";
inline constexpr const char* kAccountSignInHost = "https://accounts.pellion.com";

// The offering or asset that goes with each kind of realm.
inline constexpr const char* kDesktopOfferingId = "Pellion.morvane.desktop";
inline constexpr const char* kPaymentsSignInAssetId = "Pellion.payments.signin";
