#pragma once

// The host's soft assertion reports a broken condition and answers it, so that its caller gives up. A user who chooses
// to go on past the report makes it answer true instead, and the caller carries on as if the condition held.
//
//     GoOnAfterFailedAssertions(true);
//     list.AddElement(sameIdAgain); // reported, and added all the same

namespace standin {

void GoOnAfterFailedAssertions(bool goOn);

} // namespace standin
