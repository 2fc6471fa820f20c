#pragma once

// The folder of the host's program, with its closing backslash. The text stays the host's.
const char* GetStartupDir();
