#pragma once

// The postal abbreviation of a state by the host's code for it; the empty text for a code that names none.
const char* StateNameFromStateType(short state);
