#include "ui/MainWindow/Title/Intelligent/PictureExportNames.h"

#include <QFileInfo>

namespace Corvane::PictureExportNames {

namespace {

// Long enough for any device name, short of the 255 bytes a file name may take.
constexpr int kMaxPictureNameLength = 160;

bool IsUnsafeInFileName(QChar c)
{
    return c.unicode() < 0x20 || c == QLatin1Char('/') || c == QLatin1Char('\\') ||
           QStringLiteral(":*?\"<>|").contains(c);
}

}  // namespace

QString NumberedJpgPath(const QString& base, int& counter)
{
    const QString jpg = QStringLiteral(".jpg");
    QString path = base.endsWith(jpg) ? base : base + jpg;
    while (QFileInfo::exists(path))
        path = base + QString::number(counter++) + jpg;
    return path;
}

QString SafeFileName(const QString& name)
{
    QString safe = name.left(kMaxPictureNameLength);
    for (QChar& c : safe) {
        if (IsUnsafeInFileName(c))
            c = QLatin1Char('_');
    }
    if (safe.count(QLatin1Char('.')) == safe.size())
        return QStringLiteral("picture");
    return safe;
}

}  // namespace Corvane::PictureExportNames
