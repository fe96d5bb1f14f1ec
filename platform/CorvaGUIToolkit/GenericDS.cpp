#include "CorvaGUIToolkit/GenericDS.h"

#include <QDomDocument>
#include <QFile>
#include <QPair>
#include <QSaveFile>
#include <QTextStream>
#include <QVector>
#include <QXmlStreamWriter>

#include "libFoundry/Log.h"

namespace CorvaGUIToolkit {

// The DOM keeps an element's attributes in hash order, which changes from one
// run to the next; the order they were set in is kept beside it.
struct CGenericDS::Document
{
    QDomDocument dom;
    QVector<QPair<QDomElement, QStringList>> setOrder;

    void NoteAttribute(const QDomElement& element, const QString& name);
    QStringList AttributeNames(const QDomElement& element) const;
    void Write(QXmlStreamWriter& writer, const QDomNode& node) const;
};

void CGenericDS::Document::NoteAttribute(const QDomElement& element, const QString& name)
{
    // Elements are mostly given their attributes right after they are made: look from the back.
    for (auto entry = setOrder.rbegin(); entry != setOrder.rend(); ++entry) {
        if (entry->first == element) {
            if (!entry->second.contains(name))
                entry->second.append(name);
            return;
        }
    }
    setOrder.append({element, QStringList{name}});
}

QStringList CGenericDS::Document::AttributeNames(const QDomElement& element) const
{
    QStringList names;
    for (const auto& entry : setOrder) {
        if (entry.first == element) {
            names = entry.second;
            break;
        }
    }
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        FOUNDRY_LOG_ERROR("CorvaGUIToolkit", "Cannot open XML file '%s': %s", qUtf8Printable(path),
                          qUtf8Printable(file.errorString()));
        return false;
    }
    QDomDocument document;
    QString error;
    int line = 0;
    int column = 0;
    if (!document.setContent(&file, &error, &line, &column)) {
        FOUNDRY_LOG_ERROR("CorvaGUIToolkit", "XML file '%s' is not well-formed (line %d, column %d): %s",
                          qUtf8Printable(path), line, column, qUtf8Printable(error));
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
    int count = 0;
    for (QDomElement child = m_element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        ++count;
    return count;
}

CGenericDS CGenericDS::GetChild(int index) const
{
    CGenericDS child;
    child.m_pDocument = m_pDocument;
    if (index < 0)
        return child;
    child.m_element = m_element.firstChildElement();
    for (int i = 0; i < index && !child.m_element.isNull(); ++i)
        child.m_element = child.m_element.nextSiblingElement();
    return child;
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
    return child;
}

void CGenericDS::SetAttribute(const QString& name, const QString& value)
{
    if (m_element.isNull())
        return;
    m_element.setAttribute(name, value);
    m_pDocument->NoteAttribute(m_element, name);
}

bool CGenericDS::SaveXML(const QString& path) const
{
    if (!m_pDocument) {
        FOUNDRY_LOG_ERROR("CorvaGUIToolkit", "No XML document to write to '%s'", qUtf8Printable(path));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        FOUNDRY_LOG_ERROR("CorvaGUIToolkit", "Cannot write XML file '%s': %s", qUtf8Printable(path),
                          qUtf8Printable(file.errorString()));
        return false;
    }
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument();
    for (QDomNode node = m_pDocument->dom.firstChild(); !node.isNull(); node = node.nextSibling())
        m_pDocument->Write(writer, node);
    writer.writeEndDocument();
    if (writer.hasError() || !file.commit()) {
        FOUNDRY_LOG_ERROR("CorvaGUIToolkit", "Cannot write XML file '%s': %s", qUtf8Printable(path),
                          qUtf8Printable(file.errorString()));
        return false;
    }
    return true;
}

}  // namespace CorvaGUIToolkit
