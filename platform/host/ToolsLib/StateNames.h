#pragma once

// The name of a state, such as "West Virginia", by the host's code for it; the empty text for a code that names none.
const char* StateNameFromStateType(short state);
