#include "CMarkup/MarkupSTL.h"

#include <tinyxml.h>

#include <cstring>

#include "libFoundry/XmlCheck.h"

namespace {

bool NameMatches(const TiXmlElement* element, const char* name)
{
    return !name || !*name || std::strcmp(element->Value(), name) == 0;
}

TiXmlElement* NextMatching(TiXmlElement* element, const char* name)
{
    while (element && !NameMatches(element, name))
        element = element->NextSiblingElement();
    return element;
}

// The text and CDATA nodes directly inside the element, joined.
std::string DirectText(const TiXmlElement* element)
{
    std::string text;
    if (!element)
        return text;
    for (const TiXmlNode* node = element->FirstChild(); node; node = node->NextSibling()) {
        if (const TiXmlText* part = node->ToText())
            text += part->Value();
    }
    return text;
}

}  // namespace

CMarkupSTL::CMarkupSTL()
{
    Clear();
}

CMarkupSTL::CMarkupSTL(const std::string& document) : CMarkupSTL()
{
    SetDoc(document);
}

CMarkupSTL::~CMarkupSTL() = default;

void CMarkupSTL::Clear()
{
    m_document = std::make_unique<TiXmlDocument>();
    m_pParent = m_document.get();
    m_pMain = nullptr;
    m_pChild = nullptr;
}

bool CMarkupSTL::SetDoc(const std::string& document)
{
    Clear();
    if (!Foundry::XmlCheck::FindFault(document, Foundry::XmlCheck::Reader::TinyXml).empty())
        return false;
    m_document->Parse(document.c_str());
    if (m_document->Error()) {
        Clear();
        return false;
    }
    return true;
}

bool CMarkupSTL::FindElem(const char* name)
{
    TiXmlElement* found =
        NextMatching(m_pMain ? m_pMain->NextSiblingElement() : m_pParent->FirstChildElement(), name);
    if (!found)
        return false;
    m_pMain = found;
    m_pChild = nullptr;
    return true;
}

bool CMarkupSTL::FindChildElem(const char* name)
{
    if (!m_pMain && !FindElem())
        return false;
    TiXmlElement* found =
        NextMatching(m_pChild ? m_pChild->NextSiblingElement() : m_pMain->FirstChildElement(), name);
    if (!found)
        return false;
    m_pChild = found;
    return true;
}

bool CMarkupSTL::IntoElem()
{
    if (!m_pMain)
        return false;
    m_pParent = m_pMain;
    m_pMain = m_pChild;
    m_pChild = nullptr;
    return true;
}

bool CMarkupSTL::OutOfElem()
{
    TiXmlElement* parent = m_pParent->ToElement();
    if (!parent)
        return false;
    m_pChild = m_pMain;
    m_pMain = parent;
    m_pParent = parent->Parent();
    return true;
}

std::string CMarkupSTL::GetData() const
{
    return DirectText(m_pMain);
}

std::string CMarkupSTL::GetChildData() const
{
    return DirectText(m_pChild);
}

std::string CMarkupSTL::GetSubDoc() const
{
    std::string text;
    if (m_pMain)
        text << *m_pMain;
    return text;
}

std::string CMarkupSTL::GetDoc() const
{
    TiXmlPrinter printer;
    m_document->Accept(&printer);
    return printer.Str();
}

bool CMarkupSTL::AddElem(const char* name)
{
    if (!name || !*name)
        return false;
    TiXmlNode* added = m_pMain ? m_pParent->InsertAfterChild(m_pMain, TiXmlElement(name))
                               : m_pParent->InsertEndChild(TiXmlElement(name));
    if (!added)
        return false;
    m_pMain = added->ToElement();
    m_pChild = nullptr;
    return true;
}

bool CMarkupSTL::SetAttrib(const char* name, const char* value)
{
    if (!m_pMain || !name || !*name || !value)
        return false;
    m_pMain->SetAttribute(name, value);
    return true;
}

bool CMarkupSTL::AddParamSetHeader(CMarkupSTL& xml, const char* configCmd)
{
    // Our own text, so it skips the check outside documents get; the
    // encoding is written the way the hosts expect it.
    xml.Clear();
    xml.m_document->Parse("<?xml version=\"1.0\" encoding=\"UTF - 8\"?>\r\n <table/>");
    if (xml.m_document->Error()) {
        xml.Clear();
        return false;
    }
    xml.FindElem("table");
    xml.IntoElem();
    xml.AddElem("head");
    xml.SetAttrib("version", "1.0");
    xml.SetAttrib("charset", "utf - 8");
    return xml.AddElem("params") && xml.SetAttrib("configCmd", configCmd) && xml.AddElem("data") && xml.IntoElem();
}
