#pragma once

// libxml2's blocks, for the floors that time libxml2 itself: each is held by an Owner, as every other block is.

#include "src/foundation/Owner.h"

#include <libxml/tree.h>
#include <libxml/xmlwriter.h>

// xmlFree is a variable that libxml2 may point at another allocator, so the owner calls it through a function.
inline void FreeXmlText(xmlChar* text)
{
    xmlFree(text);
}

using XmlDocument = Owner<xmlDoc*, xmlFreeDoc>;
using XmlText = Owner<xmlChar*, FreeXmlText>;
using XmlBuffer = Owner<xmlBuffer*, xmlBufferFree>;
using XmlWriter = Owner<xmlTextWriter*, xmlFreeTextWriter>;
