#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

namespace CorvaGUIToolkit {

// One element of an XML document; after LoadXML, the document's root element.
// Copies share the document. A null element (nothing loaded, a child index out
// of range) has an empty name and value and no children.
class CGenericDS
{
public:
    // Reads the file and makes its root element this object's. False, with an
    // error logged and the object left as it was, when the file cannot be read
    // or is not well-formed XML.
    bool LoadXML(const QString& path);

    bool IsNull() const;
    QString GetName() const;
    // The element's text, as written (surrounding blanks kept).
    QString GetValue() const;
    QString GetAttribute(const QString& name, const QString& defaultValue = QString()) const;

    // Child elements in document order.
    int GetChildrenCount() const;
    CGenericDS GetChild(int index) const;

private:
    QDomDocument m_document;
    QDomElement m_element;
};

}  // namespace CorvaGUIToolkit
