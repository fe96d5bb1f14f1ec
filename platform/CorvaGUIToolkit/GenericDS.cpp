#include "CorvaGUIToolkit/GenericDS.h"

#include <QFile>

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

}  // namespace CorvaGUIToolkit
