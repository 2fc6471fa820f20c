#include "src/company_controls/intercompany/ExportFrame.h"

#include "src/foundation/Json.h"

void MultiEntityComplaint::operator()(const Failure& failure) const
{
    if (m_catches == MECatch::TreeAndStandard && failure.IsTree())
        LogError("MULTIENTITY_ERROR::Exiting %s, due to ptree exception: %s", m_exportName, failure.what);
    else if (m_catches != MECatch::Any && failure.IsStandard())
        LogError("MULTIENTITY_ERROR::Exiting %s, due to exception: %s", m_exportName, failure.what);
    else
        LogError("MULTIENTITY_ERROR::Exiting %s, due to generic exception", m_exportName);
}

std::string MultiEntityJson(const boost::property_tree::ptree& document)
{
    // Boost writes an empty tree as an empty string value.
    return document.empty() ? "{}\n" : WriteJson(document, false);
}
