#pragma once

#include "platform/windows/Types.h"

// The managed searches inside PDF documents. The texts stay the caller's; what each looks for is the utility's.
class FileUtility
{
public:
    // Whether the social insurance number is on the T4 form.
    static unsigned int IsSINStringPresentInPDFForT4(BSTR first, BSTR second);
    static unsigned int IsStringPresentInPDF(BSTR first, BSTR second, BSTR third);
};
