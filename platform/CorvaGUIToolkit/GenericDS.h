#pragma once

#include <memory>

#include <QDomElement>
#include <QString>

namespace CorvaGUIToolkit {

// One element of an XML document; after LoadXML or CreateASRoot, the
// document's root element. Copies share the document, so a child made through
// one copy is written by SaveXML of any other. A null element (nothing loaded,
// a child index out of range) has an empty name and value and no children.
// An object is used by one thread at a time.
class CGenericDS
{
public:
    // Reads the file and makes its root element this object's. False, with an
    // error logged and the object left as it was, when the file cannot be read,
    // is not well-formed XML or nests too deep (CorvaGUIToolkit::XmlFile).
    bool LoadXML(const QString& path);

    bool IsNull() const;
    QString GetName() const;
    // The element's text, as written (surrounding blanks kept).
    QString GetValue() const;
    QString GetAttribute(const QString& name, const QString& defaultValue = QString()) const;

    // Child elements in document order. The first call lists them once, so a
    // walk over all of them by index takes time in proportion to their number.
    int GetChildrenCount() const;
    CGenericDS GetChild(int index) const;

    // Starts a new, empty document whose root element is this object's.
    // False for an empty name.
    bool CreateASRoot(const QString& name);
    // Appends a child element and returns it; a null element when this one is null.
    CGenericDS CreateChild(const QString& name);
    void SetAttribute(const QString& name, const QString& value);
    // Makes value the element's text. False, with nothing changed, for a null
    // element or one holding elements, whose value is no text of its own.
    bool SetValue(const QString& value);
    // Writes the whole document, UTF-8 with an XML declaration. An element's
    // attributes come out in the order SetAttribute first gave them, those
    // only read from a file after them in name order, so the same document
    // always gives the same file. The file is replaced only once the new
    // content is complete, so a failed write (logged) leaves the previous
    // file whole.
    bool SaveXML(const QString& path) const;

private:
    struct Document;
    struct ChildList;

    const ChildList& Children() const;

    std::shared_ptr<Document> m_pDocument;
    QDomElement m_element;
    mutable std::shared_ptr<const ChildList> m_pChildren;
};

}  // namespace CorvaGUIToolkit
