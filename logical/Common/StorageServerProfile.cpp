#include "logical/Common/StorageServerProfile.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include <QDomDocument>

#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/XmlFile.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

namespace corvane {

namespace {

using corvane::loggers::kDatabase;
constexpr int kDefaultLogSaveDay = 30;

// The leading decimal number of the text as atoi reads it (0 when there is
// none), held to the range of int instead of overflowing.
int LeadingInt(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const long long value = std::strtoll(bytes.constData(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

bool LoadDocument(const QString& path, QDomDocument& document)
{
    QString error;
    if (!CorvaGUIToolkit::XmlFile::Read(path, document, error)) {
        FOUNDRY_LOG_ERROR(kDatabase, "Storage server profile %s cannot be read: %s. Log days stay %d.",
                          qUtf8Printable(path), qUtf8Printable(error), kDefaultLogSaveDay);
        return false;
    }
    return true;
}

// Every LogSaveDay whose first child is a Value counts; the last one wins.
int ReadLogSaveDay(const QDomElement& configs)
{
    int days = kDefaultLogSaveDay;
    for (QDomNode child = configs.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.nodeName() != QLatin1String("LogSaveDay"))
            continue;
        const QDomNode value = child.firstChild();
        if (value.nodeName() != QLatin1String("Value"))
            continue;
        const QDomNode text = value.firstChild();
        if (text.isNull()) {
            FOUNDRY_LOG_WARN(kDatabase, "Storage server profile: a LogSaveDay Value without text is ignored.");
            continue;
        }
        days = LeadingInt(text.isElement() ? text.toElement().text() : text.nodeValue());
    }
    return days;
}

int ReadProfile()
{
    const QString path = CorvaGUIToolkit::GetTargetPathFile(QStringLiteral("StorageServer/SetupSS.xml"));
    QDomDocument document;
    if (!LoadDocument(path, document))
        return kDefaultLogSaveDay;
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("Configs")) {
        FOUNDRY_LOG_ERROR(kDatabase,
                          "Storage server profile %s has root element %s instead of Configs. Log days stay %d.",
                          qUtf8Printable(path), qUtf8Printable(root.tagName()), kDefaultLogSaveDay);
        return kDefaultLogSaveDay;
    }
    return ReadLogSaveDay(root);
}

}  // namespace

CStorageServerProfile::CStorageServerProfile() : m_nLogSaveDay(ReadProfile()) {}

}  // namespace corvane
