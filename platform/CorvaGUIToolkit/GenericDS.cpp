#include "CorvaGUIToolkit/GenericDS.h"

#include <QDomDocument>
#include <QHash>
#include <QTextStream>
#include <QVector>
#include <QXmlStreamWriter>

#include "CorvaGUIToolkit/File.h"
#include "CorvaGUIToolkit/XmlFile.h"
#include "libFoundry/Log.h"

namespace CorvaGUIToolkit {

namespace {

// QDom gives a node no hash, but every handle of one node shares its private
// part: that part's address names the node.
struct NodeIdentity : QDomNode
{
    using QDomNode::impl;
};

const void* IdentityOf(const QDomNode& node)
{
    return node.*(&NodeIdentity::impl);
}

}  // namespace

struct CGenericDS::Document
{
    QDomDocument dom;
    // Counts the elements made, so that a list of children knows when it is out of date.
    int elementsMade = 0;
    // The DOM keeps an element's attributes in hash order, which changes from
    // one run to the next; the order they were set in is kept beside it.
    QHash<const void*, QStringList> setOrder;

    void NoteAttribute(const QDomElement& element, const QString& name);
    QStringList AttributeNames(const QDomElement& element) const;
    void Write(QXmlStreamWriter& writer, const QDomNode& node) const;
};

// An element's child elements as they were when listed.
struct CGenericDS::ChildList
{
    QDomElement parent;
    int elementsMade = 0;
    QVector<QDomElement> children;
};

void CGenericDS::Document::NoteAttribute(const QDomElement& element, const QString& name)
{
    QStringList& names = setOrder[IdentityOf(element)];
    if (!names.contains(name))
        names.append(name);
}

QStringList CGenericDS::Document::AttributeNames(const QDomElement& element) const
{
    const QStringList names = setOrder.value(IdentityOf(element));
    QStringList others;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QString name = attributes.item(i).nodeName();
        if (!names.contains(name))
            others.append(name);
    }
    others.sort();
    return names + others;
}

void CGenericDS::Document::Write(QXmlStreamWriter& writer, const QDomNode& node) const
{
    switch (node.nodeType()) {
        case QDomNode::ElementNode: {
            const QDomElement element = node.toElement();
            writer.writeStartElement(element.tagName());
            for (const QString& name : AttributeNames(element))
                writer.writeAttribute(name, element.attribute(name));
            for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
                Write(writer, child);
            writer.writeEndElement();
            break;
        }
        case QDomNode::TextNode:
            writer.writeCharacters(node.nodeValue());
            break;
        case QDomNode::CDATASectionNode:
            writer.writeCDATA(node.nodeValue());
            break;
        case QDomNode::CommentNode:
            writer.writeComment(node.nodeValue());
            break;
        case QDomNode::ProcessingInstructionNode: {
            // The writer gives the document its own XML declaration.
            const QDomProcessingInstruction instruction = node.toProcessingInstruction();
            if (instruction.target() != QLatin1String("xml"))
                writer.writeProcessingInstruction(instruction.target(), instruction.data());
            break;
        }
        case QDomNode::DocumentTypeNode: {
            if (node.nodeName().isEmpty())
                break;
            QString declaration;
            QTextStream text(&declaration);
            node.save(text, 0);
            writer.writeDTD(declaration.trimmed());
            break;
        }
        default:
            break;
    }
}

bool CGenericDS::LoadXML(const QString& path)
{
    QDomDocument document;
    QString error;
    if (!XmlFile::Read(path, document, error)) {
        FOUNDRY_LOG_ERROR("CorvaGUIToolkit", "XML file '%s' cannot be read: %s", qUtf8Printable(path),
                          qUtf8Printable(error));
        return false;
    }
    m_pDocument = std::make_shared<Document>();
    m_pDocument->dom = document;
    m_element = document.documentElement();
    return true;
}

bool CGenericDS::IsNull() const
{
    return m_element.isNull();
}

QString CGenericDS::GetName() const
{
    return m_element.tagName();
}

QString CGenericDS::GetValue() const
{
    return m_element.text();
}

QString CGenericDS::GetAttribute(const QString& name, const QString& defaultValue) const
{
    return m_element.attribute(name, defaultValue);
}

int CGenericDS::GetChildrenCount() const
{
    return Children().children.size();
}

CGenericDS CGenericDS::GetChild(int index) const
{
    CGenericDS child;
    child.m_pDocument = m_pDocument;
    const QVector<QDomElement>& children = Children().children;
    if (index >= 0 && index < children.size())
        child.m_element = children.at(index);
    return child;
}

const CGenericDS::ChildList& CGenericDS::Children() const
{
    const int elementsMade = m_pDocument ? m_pDocument->elementsMade : 0;
    if (!m_pChildren || m_pChildren->parent != m_element || m_pChildren->elementsMade != elementsMade) {
        auto list = std::make_shared<ChildList>();
        list->parent = m_element;
        list->elementsMade = elementsMade;
        for (QDomElement child = m_element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            list->children.append(child);
        m_pChildren = std::move(list);
    }
    return *m_pChildren;
}

bool CGenericDS::CreateASRoot(const QString& name)
{
    if (name.isEmpty())
        return false;
    m_pDocument = std::make_shared<Document>();
    m_element = m_pDocument->dom.createElement(name);
    m_pDocument->dom.appendChild(m_element);
    return true;
}

CGenericDS CGenericDS::CreateChild(const QString& name)
{
    CGenericDS child;
    child.m_pDocument = m_pDocument;
    if (m_element.isNull() || name.isEmpty())
        return child;
    child.m_element = m_pDocument->dom.createElement(name);
    m_element.appendChild(child.m_element);
    ++m_pDocument->elementsMade;
    return child;
}

void CGenericDS::SetAttribute(const QString& name, const QString& value)
{
    if (m_element.isNull())
        return;
    m_element.setAttribute(name, value);
    m_pDocument->NoteAttribute(m_element, name);
}

bool CGenericDS::SetValue(const QString& value)
{
    if (m_element.isNull() || !m_element.firstChildElement().isNull())
        return false;
    while (!m_element.firstChild().isNull())
        m_element.removeChild(m_element.firstChild());
    m_element.appendChild(m_element.ownerDocument().createTextNode(value));
    return true;
}

bool CGenericDS::SaveXML(const QString& path) const
{
    if (!m_pDocument) {
        FOUNDRY_LOG_ERROR("CorvaGUIToolkit", "No XML document to write to '%s'", qUtf8Printable(path));
        return false;
    }
    QByteArray content;
    QXmlStreamWriter writer(&content);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument();
    for (QDomNode node = m_pDocument->dom.firstChild(); !node.isNull(); node = node.nextSibling())
        m_pDocument->Write(writer, node);
    writer.writeEndDocument();
    QString error;
    if (!CFile::WriteWhole(path, content, error)) {
        FOUNDRY_LOG_ERROR("CorvaGUIToolkit", "Cannot write XML file '%s': %s", qUtf8Printable(path),
                          qUtf8Printable(error));
        return false;
    }
    return true;
}

}  // namespace CorvaGUIToolkit
