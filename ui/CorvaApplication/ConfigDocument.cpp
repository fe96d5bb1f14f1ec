#include "ui/CorvaApplication/ConfigDocument.h"

#include "CorvaGUIToolkit/XmlFile.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

namespace Corvane {

namespace {

using corvane::loggers::kUpkeep;
const QString kValueTag = QStringLiteral("Value");

}  // namespace

bool CConfigDocument::Load(const QString& path)
{
    QDomDocument document;
    QString error;
    if (!CorvaGUIToolkit::XmlFile::Read(path, document, error)) {
        FOUNDRY_LOG_ERROR(kUpkeep, "Configuration file '%s' cannot be read: %s", qUtf8Printable(path),
                          qUtf8Printable(error));
        return false;
    }
    m_document = document;
    return true;
}

bool CConfigDocument::Save(const QString& path) const
{
    QString error;
    if (!CorvaGUIToolkit::XmlFile::Write(path, m_document, error)) {
        FOUNDRY_LOG_ERROR(kUpkeep, "Configuration file '%s' cannot be written: %s", qUtf8Printable(path),
                          qUtf8Printable(error));
        return false;
    }
    return true;
}

QString CConfigDocument::GetVersion() const
{
    return m_document.documentElement().attribute(QStringLiteral("Version"));
}

QStringList CConfigDocument::GetKeyNames() const
{
    QStringList names;
    for (QDomElement key = m_document.documentElement().firstChildElement(); !key.isNull();
         key = key.nextSiblingElement())
        names.append(key.tagName());
    return names;
}

std::optional<QString> CConfigDocument::GetValue(const QString& keyName) const
{
    const QDomElement value = FindKey(keyName).firstChildElement(kValueTag);
    if (value.isNull())
        return std::nullopt;
    return value.text();
}

void CConfigDocument::SetValue(const QString& keyName, const QString& value)
{
    QDomElement key = FindKey(keyName);
    if (key.isNull())
        return;
    QDomElement valueElement = key.firstChildElement(kValueTag);
    if (valueElement.isNull())
        valueElement = key.appendChild(m_document.createElement(kValueTag)).toElement();
    while (!valueElement.firstChild().isNull())
        valueElement.removeChild(valueElement.firstChild());
    if (!value.isEmpty())
        valueElement.appendChild(m_document.createTextNode(value));
}

QDomElement CConfigDocument::FindKey(const QString& keyName) const
{
    if (keyName.isEmpty())
        return QDomElement();
    return m_document.documentElement().firstChildElement(keyName);
}

}  // namespace Corvane
