#include "controller/Plugin/PluginProfile.h"

#include <cstring>
#include <memory>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

namespace corvane {

namespace {

using corvane::loggers::kLogical;
const char* const kVideoIntercomLibraries[] = {"DoorphonePlugin_D.dll", "DoorphonePlugin.dll"};

bool Named(const xmlNode* node, const char* name)
{
    return node && node->name && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

bool Named(const xmlAttr* attribute, const char* name)
{
    return attribute && attribute->name && std::strcmp(reinterpret_cast<const char*>(attribute->name), name) == 0;
}

// The attribute's value as written; empty when it has none.
std::string ValueOf(const xmlAttr* attribute)
{
    const xmlNode* text = attribute->children;
    return text && text->content ? reinterpret_cast<const char*>(text->content) : std::string();
}

// The text of the element's first child, verbatim; empty when there is none.
std::string ContentOf(const xmlNode* element)
{
    const xmlNode* first = element->children;
    return first && first->content ? reinterpret_cast<const char*>(first->content) : std::string();
}

// Attributes count by position: the third one gives the drag flag only when
// it is named drag, and only "0" clears it.
bool DragOf(const xmlAttr* third)
{
    return Named(third, "drag") && ValueOf(third) != "0";
}

void TellOfVideoIntercom(const std::string& library)
{
    for (const char* name : kVideoIntercomLibraries) {
        if (library != name)
            continue;
        if (CPublicClientController* controller =
                CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance())
            controller->SetHasVideoIntercomPlugin(true);
    }
}

struct DocumentDeleter
{
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};

}  // namespace

CPluginProfile::CPluginProfile(const std::string& path)
{
    Read(path);
}

void CPluginProfile::GetPlugins(std::vector<std::string>& applications, std::vector<PluginAppParam>& parameters,
                                std::vector<std::string>& managers) const
{
    applications = m_vecApplications;
    parameters = m_vecParameters;
    managers = m_vecManagers;
}

std::vector<std::string> CPluginProfile::Libraries(const std::string& path)
{
    CPluginProfile profile;
    profile.Parse(path);
    std::vector<std::string> libraries = profile.m_vecManagers;
    libraries.insert(libraries.end(), profile.m_vecApplications.begin(), profile.m_vecApplications.end());
    return libraries;
}

void CPluginProfile::Read(const std::string& path)
{
    switch (Parse(path)) {
        case ParseResult::Unreadable:
            FOUNDRY_LOG_ERROR(kLogical, "The plug-in list %s is missing or not well-formed XML; no plug-in is loaded.",
                              path.c_str());
            return;
        case ParseResult::NoPluginList:
            FOUNDRY_LOG_ERROR(kLogical, "The plug-in list %s has no PluginList root; no plug-in is loaded.",
                              path.c_str());
            return;
        case ParseResult::Read:
            break;
    }
    for (const std::string& library : m_vecManagers)
        TellOfVideoIntercom(library);
}

CPluginProfile::ParseResult CPluginProfile::Parse(const std::string& path)
{
    // No network access and no entity expansion: the list names local files only.
    std::unique_ptr<xmlDoc, DocumentDeleter> document(xmlReadFile(
        path.c_str(), nullptr, XML_PARSE_NOBLANKS | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!document)
        return ParseResult::Unreadable;
    const xmlNode* root = xmlDocGetRootElement(document.get());
    if (!Named(root, "PluginList"))
        return ParseResult::NoPluginList;
    for (const xmlNode* node = root->children; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE || !Named(node, "Plugin"))
            continue;
        const xmlAttr* id = node->properties;
        const xmlAttr* type = id ? id->next : nullptr;
        if (!Named(id, "id") || !Named(type, "type"))
            continue;
        const std::string library = ContentOf(node);
        if (library.empty())
            continue;
        const std::string kind = ValueOf(type);
        if (kind == "application") {
            m_vecApplications.push_back(library);
            m_vecParameters.push_back({DragOf(type->next)});
        } else if (kind == "manager") {
            m_vecManagers.push_back(library);
        }
    }
    return ParseResult::Read;
}

}  // namespace corvane
