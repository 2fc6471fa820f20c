#pragma once

// Settings of the product's token store. Token files already on users' machines were protected with these values, so
// they must not change. None of them is a secret: the protection rests on the user's own key.
namespace TokenStore::Settings {

// Comes first in the entropy of the protected token file, before the caller's text.
inline constexpr char kTokenFileEntropy[] = "MV7Q2TK9ZR4D1W8XN5B3";
static_assert(sizeof(kTokenFileEntropy) == 21, "the fixed entropy text has 20 characters");

} // namespace TokenStore::Settings
