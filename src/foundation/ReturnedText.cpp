#include "tessara/export.h"

TESSARA_EXPORT void DeleteString(void* text)
{
    delete[] static_cast<char*>(text);
}
