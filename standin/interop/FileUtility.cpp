#include "platform/interop/FileUtility.h"

#include "platform/windows/Bstr.h"
#include "standin/control/Calls.h"
#include "standin/control/Files.h"

using namespace standin;

namespace {

// The first text is the document's path, the others what must all be in it; the stand-in's PDF is its plain text.
unsigned int Holds(std::initializer_list<BSTR> texts)
{
    const auto narrow = [](BSTR text) { return Narrowed(text); };
    const std::optional<std::string> content = FileContent(narrow(*texts.begin()));
    if (!content)
        return 0;
    for (auto each = texts.begin() + 1; each != texts.end(); ++each)
        if (content->find(narrow(*each)) == std::string::npos)
            return 0;
    return 1;
}

} // namespace

unsigned int FileUtility::IsSINStringPresentInPDFForT4(BSTR first, BSTR second)
{
    return Ask("FileUtility::IsSINStringPresentInPDFForT4", first, second).Or(Holds({first, second}));
}

unsigned int FileUtility::IsStringPresentInPDF(BSTR first, BSTR second, BSTR third)
{
    return Ask("FileUtility::IsStringPresentInPDF", first, second, third).Or(Holds({first, second, third}));
}
