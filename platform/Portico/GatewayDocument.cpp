#include "Portico/GatewayDocument.h"

#include <tinyxml.h>

#include <charconv>
#include <cstring>

#include "libFoundry/XmlCheck.h"

namespace Portico::details {

bool ParseGatewayInt(const char* text, int& value)
{
    if (!text)
        return false;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    return text != end && error == std::errc() && stop == end;
}

namespace {

// The client's own documents (the linkage document) carry their values as
// the attributes of elements other than "devparam".
void ReadGatewayAttributes(const TiXmlElement& element, simsite::ParamSet& params)
{
    for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next())
        params[attribute->Name()] = attribute->Value();
}

}  // namespace

bool ReadGatewayDocument(const char* text, GatewayDocument& document)
{
    if (!text || !Foundry::XmlCheck::FindFault(text, Foundry::XmlCheck::Reader::TinyXml).empty())
        return false;
    TiXmlDocument xml;
    xml.Parse(text);
    const TiXmlElement* root = xml.Error() ? nullptr : xml.RootElement();
    if (!root || std::strcmp(root->Value(), "table") != 0)
        return false;
    const TiXmlElement* params = root->FirstChildElement("params");
    const TiXmlElement* data = root->FirstChildElement("data");
    if (!params || !data || !ParseGatewayInt(params->Attribute("configCmd"), document.command))
        return false;
    document.params.clear();
    for (const TiXmlElement* param = data->FirstChildElement(); param; param = param->NextSiblingElement()) {
        if (std::strcmp(param->Value(), "devparam") != 0) {
            ReadGatewayAttributes(*param, document.params);
            continue;
        }
        const char* key = param->Attribute("cfgKey");
        if (!key || !*key)
            continue;
        const char* value = param->Attribute("cfgValue");
        if (!value || !*value)
            value = param->Attribute("optValue");
        document.params[key] = value ? value : "";
    }
    return true;
}

std::string WriteGatewayReply(int command, const simsite::ParamSet& params)
{
    TiXmlDocument xml;
    xml.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto* root = new TiXmlElement("table");
    xml.LinkEndChild(root);
    auto* head = new TiXmlElement("head");
    head->SetAttribute("version", "1.0");
    head->SetAttribute("charset", "utf-8");
    root->LinkEndChild(head);
    auto* header = new TiXmlElement("params");
    header->SetAttribute("configCmd", command);
    root->LinkEndChild(header);
    auto* data = new TiXmlElement("data");
    root->LinkEndChild(data);
    int id = 1;
    for (const auto& [key, value] : params) {
        auto* param = new TiXmlElement("devparam");
        param->SetAttribute("id", id++);
        param->SetAttribute("cfgKey", key);
        param->SetAttribute("cfgValue", value);
        param->SetAttribute("optValue", "");
        param->SetAttribute("option", "");
        data->LinkEndChild(param);
    }
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    xml.Accept(&printer);
    return printer.Str();
}

}  // namespace Portico::details
