#include "CMarkup/MarkupSTL.h"

#include <tinyxml.h>

#include <cstring>

#include <QString>
#include <QXmlStreamReader>

namespace {

// Read by a streaming parser first, so that TinyXML only ever sees a
// well-formed document within the depth limit. The bytes are taken one for
// one as characters, as TinyXML takes them, whatever encoding the document
// declares. Document types and processing instructions are refused: TinyXML
// reads them differently from a conforming parser, which would let elements
// hidden from this check reach its recursive parser.
bool IsSafeDocument(const std::string& document)
{
    if (document.find('\0') != std::string::npos)
        return false;
    static const char kUtf8Bom[] = "\xEF\xBB\xBF";
    const std::size_t start = document.compare(0, 3, kUtf8Bom) == 0 ? 3 : 0;
    QXmlStreamReader reader(
        QString::fromLatin1(document.data() + start, static_cast<int>(document.size() - start)));
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > CMarkupSTL::kMaxDepth)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            return false;
        default:
            break;
        }
    }
    return !reader.hasError();
}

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
    if (!IsSafeDocument(document))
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
