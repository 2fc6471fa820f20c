#include "platform/host/FormStylesLib/TemplateUpload.h"

#include "standin/control/Calls.h"
#include "standin/control/TemplateUploads.h"

bool UploadTemplates(UploadHeaderProvider header, const Util::TString& request, Util::TString& result, int options,
                     bool interactive)
{
    if (standin::Fails("UploadTemplates", request, options, interactive))
        return false;
    Util::TString text;
    if (header)
        header(text);
    standin::The<standin::TemplateUploads>().uploads.push_back({text.c_str(), request.c_str()});
    result = "uploaded";
    return true;
}
