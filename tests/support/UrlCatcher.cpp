#include "support/UrlCatcher.h"

#include <utility>

#include <QDesktopServices>

namespace corvane::test {

CUrlCatcher::CUrlCatcher(QStringList schemes) : m_schemes(std::move(schemes))
{
    for (const QString& scheme : m_schemes)
        QDesktopServices::setUrlHandler(scheme, this, "Open");
}

CUrlCatcher::~CUrlCatcher()
{
    for (const QString& scheme : m_schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void CUrlCatcher::Open(const QUrl& url)
{
    m_listOpened.append(url);
}

}  // namespace corvane::test
