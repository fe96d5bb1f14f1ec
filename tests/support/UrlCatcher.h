#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace corvane::test {

// Takes the links of the schemes given that the desktop would open, so that
// no browser, mail program or viewer starts; the schemes go back to the
// desktop when it goes.
class CUrlCatcher : public QObject
{
    Q_OBJECT

public:
    explicit CUrlCatcher(QStringList schemes);
    ~CUrlCatcher() override;

    QList<QUrl> m_listOpened;

public slots:
    void Open(const QUrl& url);

private:
    const QStringList m_schemes;
};

}  // namespace corvane::test
