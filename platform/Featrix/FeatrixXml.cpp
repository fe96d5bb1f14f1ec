#include "Featrix/FeatrixXml.h"

#include <cstring>
#include <limits>
#include <mutex>

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include "libFoundry/Log.h"

namespace Featrix::details {

namespace {

// The parser sets itself up on first use, which two threads must not do at
// once: the first document read in the process does it under this flag.
void InitXmlParser()
{
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
}

// The parser's own words on the last failure on this thread, without its line end.
std::string LastXmlError()
{
    const xmlError* error = xmlGetLastError();
    if (!error || !error->message)
        return "no reason given";
    std::string message = error->message;
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
        message.pop_back();
    return "line " + std::to_string(error->line) + ": " + message;
}

}  // namespace

XmlDocument ReadDocument(const std::string& text, const char* root, const char* what)
{
    if (text.empty() || text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        FOUNDRY_LOG_ERROR(kFeatrixLogger, "The %s of %zu bytes is no document; it is read as empty.", what,
                          text.size());
        return nullptr;
    }
    InitXmlParser();
    xmlResetLastError();
    // No network, no entity substitution, no messages of the parser's own.
    XmlDocument document(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                       XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!document) {
        FOUNDRY_LOG_ERROR(kFeatrixLogger, "The %s is not well-formed XML (%s); it is read as empty.", what,
                          LastXmlError().c_str());
        return nullptr;
    }
    // Our documents declare no entities; a declaration could only make a
    // small document expand into a huge text.
    if (document->intSubset || document->extSubset) {
        FOUNDRY_LOG_ERROR(kFeatrixLogger, "The %s carries a document type declaration; it is read as empty.", what);
        return nullptr;
    }
    if (!IsElement(xmlDocGetRootElement(document.get()), root)) {
        FOUNDRY_LOG_ERROR(kFeatrixLogger, "The %s has no %s root element; it is read as empty.", what, root);
        return nullptr;
    }
    return document;
}

bool IsElement(const xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && node->name &&
           std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

std::string ChildText(const xmlNode* parent, const char* name)
{
    for (const xmlNode* child = parent->children; child; child = child->next) {
        if (!IsElement(child, name))
            continue;
        xmlChar* content = xmlNodeGetContent(child);
        std::string text = content ? reinterpret_cast<const char*>(content) : "";
        xmlFree(content);
        return text;
    }
    return std::string();
}

}  // namespace Featrix::details
