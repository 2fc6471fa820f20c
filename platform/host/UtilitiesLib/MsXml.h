#pragma once

#include "platform/windows/Dom.h"

namespace Util::MSXML_XML {

// Both make an empty document that the caller releases. The second gives null on failure.
HRESULT CreateDOMDocument(IXMLDOMDocument2** document);
IXMLDOMDocument2* CreateDOMDocumentPtr();

} // namespace Util::MSXML_XML
