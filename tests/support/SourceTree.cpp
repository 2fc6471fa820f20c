#include "tests/support/SourceTree.h"

std::string SourcePath(const std::string& relative)
{
    return SOURCE_ROOT "/" + relative;
}
