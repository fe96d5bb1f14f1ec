#include "CorvaGUIToolkit/GenericDS.h"

#include <QFile>
#include <QSaveFile>

#include "libFoundry/Log.h"

namespace CorvaGUIToolkit {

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
    m_document = document;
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
    child.m_document = m_document;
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
    m_document = QDomDocument();
    m_document.appendChild(m_document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    m_element = m_document.createElement(name);
    m_document.appendChild(m_element);
    return true;
}

CGenericDS CGenericDS::CreateChild(const QString& name)
{
    CGenericDS child;
    child.m_document = m_document;
    if (m_element.isNull() || name.isEmpty())
        return child;
    child.m_element = m_document.createElement(name);
    m_element.appendChild(child.m_element);
    return child;
}

void CGenericDS::SetAttribute(const QString& name, const QString& value)
{
    if (!m_element.isNull())
        m_element.setAttribute(name, value);
}

bool CGenericDS::SaveXML(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        FOUNDRY_LOG_ERROR("CorvaGUIToolkit", "Cannot write XML file '%s': %s", qUtf8Printable(path),
                          qUtf8Printable(file.errorString()));
        return false;
    }
    const QByteArray content = m_document.toByteArray(4);
    if (file.write(content) != content.size() || !file.commit()) {
        FOUNDRY_LOG_ERROR("CorvaGUIToolkit", "Cannot write XML file '%s': %s", qUtf8Printable(path),
                          qUtf8Printable(file.errorString()));
        return false;
    }
    return true;
}

}  // namespace CorvaGUIToolkit
