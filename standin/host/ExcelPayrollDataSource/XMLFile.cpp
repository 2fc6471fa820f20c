/*
 * Serves payroll as XML by year and accepts export states through two COM classes built from one
 * template. Both work on the same PayrollSource, so states set through either class end up in one
 * list, and the class name only goes into the call names. The two constants at the end tie each
 * class id to a factory that makes a new object.
 */
#include "platform/host/ExcelPayrollDataSource/XMLFile.h"

#include "platform/windows/Bstr.h"
#include "platform/windows/ComClasses.h"
#include "standin/control/Calls.h"
#include "standin/control/ComObject.h"
#include "standin/control/Migration.h"

namespace standin {
namespace {

// Both classes give the same payroll; the call names say which one was asked.
template <class Interface>
class PayrollFile : public ComObject<Interface>
{
public:
    explicit PayrollFile(const char* name) : m_name(name) {}

    HRESULT GetPayrollXML(BSTR year, BSTR* xml) override
    {
        const std::string asked = Narrowed(year);
        if (Fails(m_name + "::GetPayrollXML", asked))
            return E_FAIL;
        const auto& byYear = The<PayrollSource>().xmlByYear;
        const auto found = byYear.find(asked);
        // An unknown year is not an error: it succeeds with an empty text.
        return HandOut(found == byYear.end() ? L"" : found->second, xml);
    }

    HRESULT SetExportState(BSTR state, VARIANT_BOOL* accepted) override
    {
        if (Fails(m_name + "::SetExportState", state))
            return E_FAIL;
        // A null BSTR is stored as an empty state.
        The<PayrollSource>().states.emplace_back(state ? state : L"");
        *accepted = VARIANT_TRUE;
        return S_OK;
    }

private:
    std::string m_name;
};

const ComClass kEncrypted(_EncryptedXMLFile::kClassId,
                          [] { return new PayrollFile<_EncryptedXMLFile>("_EncryptedXMLFile"); });
const ComClass kPlain(_XMLFile::kClassId, [] { return new PayrollFile<_XMLFile>("_XMLFile"); });

} // namespace
} // namespace standin
