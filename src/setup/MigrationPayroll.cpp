// The payroll that the migration takes along, as XML from the host's payroll data source: encrypted or plain, each
// class through its own interface.

#include "platform/host/ExcelPayrollDataSource/XMLFile.h"
#include "platform/host/ToolsLib/Date.h"
#include "platform/windows/ComClasses.h"
#include "src/foundation/ComPtr.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/ReturnedText.h"
#include "src/setup/MigrationLog.h"
#include "tessara/setup.h"

#include <string>

namespace {

// A year as the window gives it, or this year when the text gives none of four digits.
int PayrollYear(const char* text)
{
    const std::int64_t year = text ? LeadingNumber(text).value_or(0) : 0;
    return year >= 1000 && year <= 9999 ? static_cast<int>(year) : GetSystemDate().GetFullYear();
}

template <class Source>
HRESULT Create(ComPtr<Source>& source)
{
    return CoCreateInstance(Source::kClassId, nullptr, CLSCTX_ALL, Source::kId, reinterpret_cast<void**>(source.Put()));
}

// The XML replaces `xml` only when the source has given it.
template <class Source>
HRESULT ReadPayroll(Source& source, int year, Util::TString& xml)
{
    const Bstr yearText(Util::AllocBSTRFromString(std::to_string(year).c_str()));
    if (!yearText)
        return E_OUTOFMEMORY;
    Bstr reply;
    const HRESULT result = source.GetPayrollXML(yearText.Get(), reply.Put());
    if (SUCCEEDED(result))
        AssignTStringFromBstr(xml, reply.Get());
    return result;
}

// S_OK with the payroll in `xml`, which is empty when the source has none; E_FAIL, with `xml` as it was, when the
// source cannot be made or fails.
HRESULT getPayrollXMLData(const char* yearText, bool encrypted, Util::TString& xml)
{
    ComPtr<_EncryptedXMLFile> encryptedSource;
    ComPtr<_XMLFile> plainSource;
    HRESULT result = encrypted ? Create(encryptedSource) : Create(plainSource);
    if (FAILED(result))
    {
        if (encrypted)
            LogError("DesktopMigration::Error - MethodName = getPayrollXMLData, Severe_Error = False, Error_Message = "
                     "MorvDT2Nimbra: ExcelPayrollDataSource:_EncryptedXMLFile failed to generate");
        else
            LogError("DesktopMigration::Error - MethodName=getPayrollXMLData, Severe_Error=False, "
                     "Error_Message=MorvDT2Nimbra: ExcelPayrollDataSource:::_XMLFile failed to generate");
    }
    else
    {
        LogInfo("MorvDT2Nimbra: getPayrollXMLData - Fetching Payroll Data");
        const int year = PayrollYear(yearText);
        result = encrypted ? ReadPayroll(*encryptedSource, year, xml) : ReadPayroll(*plainSource, year, xml);
    }
    if (SUCCEEDED(result))
        return S_OK;

    if (encryptedSource)
    {
        const Bstr state(Util::AllocBSTRFromString("false"));
        VARIANT_BOOL ignored = VARIANT_FALSE;
        static_cast<void>(encryptedSource->SetExportState(state.Get(), &ignored));
    }
    LogError("DesktopMigration::Error - MethodName=getPayrollXMLData, Severe_Error=True, "
             "Error_Message=MorvDT2Nimbra: getPayrollXml - Exception in exporting payroll - %s",
             _com_error(result).ErrorMessage());
    return E_FAIL;
}

} // namespace

char* GetPayRollData(const char* year, int kind)
{
    return LocalCopy(Guarded(
        std::string(),
        DESKTOP_MIGRATION_FAILURE(GetPayRollData, "False", "caught exception while fetching payroll values for DTM.",
                                  "caught exception while fetching payroll values for DTM!! exception  : %s"),
        [&] {
            Util::TString xml;
            const HRESULT result = getPayrollXMLData(year, kind == 1, xml);
            if (SUCCEEDED(result))
                return std::string(TextView(xml));
            LogError(MIGRATION_TEXT("DesktopMigration::Error - ", "GetPayRollData", "True",
                                    "caught exception while fetching payroll data for DTM. exception  : %s"),
                     _com_error(result).ErrorMessage());
            return std::string();
        }));
}
