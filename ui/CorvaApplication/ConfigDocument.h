#pragma once

#include <optional>

#include <QDomDocument>
#include <QString>
#include <QStringList>

namespace Corvane {

// A configuration file of the client: a root element with a "Version"
// attribute and one child element per key, whose "Value" child holds the
// key's text. Only values are changed; attributes and other children keep
// what the file holds. Saving writes UTF-8 under a UTF-8 declaration and
// replaces the file in one step, so a failed or interrupted save leaves the
// previous file whole.
class CConfigDocument
{
public:
    // False, logged under "Holt", when the file cannot be read, is not
    // well-formed or nests too deep; the document is then left as it was.
    bool Load(const QString& path);
    bool Save(const QString& path) const;

    // The root's "Version"; empty when there is none.
    QString GetVersion() const;
    // The keys, in document order.
    QStringList GetKeyNames() const;
    // None when the key or its "Value" element is missing.
    std::optional<QString> GetValue(const QString& keyName) const;
    // Writes the value of an existing key (the first of that name), adding
    // its "Value" element if needed; an unknown key is not added.
    void SetValue(const QString& keyName, const QString& value);

private:
    QDomElement FindKey(const QString& keyName) const;

    QDomDocument m_document;
};

}  // namespace Corvane
