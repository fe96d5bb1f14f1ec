#pragma once

// Inside the library only: reading the small XML documents that devices
// attach to their reports. The documents are outside input: one that is not
// well-formed, carries a document type declaration or has another root is
// refused (logged), and nothing in it reaches the network or the disk.

#include <memory>
#include <string>

#include <libxml/tree.h>

namespace Featrix::details {

inline constexpr char kFeatrixLogger[] = "Featrix";

struct XmlDocumentDeleter
{
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
using XmlDocument = std::unique_ptr<xmlDoc, XmlDocumentDeleter>;

// The document, when it is well-formed, has no document type declaration and
// its root element is named root; null otherwise, logged with what it is.
XmlDocument ReadDocument(const std::string& text, const char* root, const char* what);

bool IsElement(const xmlNode* node, const char* name);

// The text of the first child element named name (UTF-8); empty when there is none.
std::string ChildText(const xmlNode* parent, const char* name);

}  // namespace Featrix::details
