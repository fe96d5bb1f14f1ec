// The nginx configuration as the client rewrites its port: every line comes
// out as it was or as the fixed listen line, none is lost or cut, and
// nothing is left beside the file.

#include <QDir>
#include <QFile>

#include "FuzzSupport.h"
#include "ui/CorvaApplication/WebServer/NginxConfigHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = corvane_fuzz::PutInput(QStringLiteral("nginx.conf"), data, size);
    Corvane::CNginxConfigHelper::ChangePort(QFile::encodeName(path).toStdString(), 8080);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        corvane_fuzz::Fail(QStringLiteral("the configuration is gone"));
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    QList<QByteArray> before = input.split('\n');
    QList<QByteArray> after = file.readAll().split('\n');
    if (before.last().isEmpty())
        before.removeLast();
    if (!after.last().isEmpty())
        corvane_fuzz::Fail(QStringLiteral("the last line has no line break"));
    after.removeLast();
    if (before.size() != after.size())
        corvane_fuzz::Fail(QStringLiteral("lines were added or lost"));
    for (int i = 0; i < before.size(); ++i) {
        if (after[i] != before[i] && after[i] != "        listen       8080;")
            corvane_fuzz::Fail(QStringLiteral("line %1 was changed into something else").arg(i + 1));
    }
    if (QDir(corvane_fuzz::ScratchDir()).entryList(QDir::Files | QDir::Hidden).size() != 1)
        corvane_fuzz::Fail(QStringLiteral("a file was left beside the configuration"));
    return 0;
}
