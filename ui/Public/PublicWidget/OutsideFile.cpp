#include "ui/Public/PublicWidget/OutsideFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include "libFoundry/Log.h"
#include "libFoundry/OutsidePicture.h"

namespace Corvane::OutsideFile {

namespace {

Verdict OutsideTooLarge(const QString& path, const char* logger)
{
    FOUNDRY_LOG_ERROR(logger, "%s is larger than %lld bytes; not read.", qUtf8Printable(path),
                      static_cast<long long>(kMaxBytes));
    return Verdict::TooLarge;
}

}  // namespace

// Looked at before it is opened: opening a pipe waits for its writer.
Verdict Check(const QString& path, const char* logger)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return Verdict::Missing;
    if (!info.isFile()) {
        FOUNDRY_LOG_ERROR(logger, "%s is no regular file; not read.", qUtf8Printable(path));
        return Verdict::NotRegular;
    }
    return info.size() > kMaxBytes ? OutsideTooLarge(path, logger) : Verdict::Fits;
}

QByteArray Read(const QString& path, const char* logger)
{
    QFile file(path);
    if (Check(path, logger) != Verdict::Fits || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    // The file may have been replaced since it was looked at.
    if (file.size() > kMaxBytes) {
        OutsideTooLarge(path, logger);
        return QByteArray();
    }
    const QByteArray bytes = file.read(file.size());
    // What a file that grows while it is read holds is not known.
    if (!file.read(1).isEmpty()) {
        FOUNDRY_LOG_ERROR(logger, "%s changed while it was read; not read.", qUtf8Printable(path));
        return QByteArray();
    }
    return file.error() == QFileDevice::NoError ? bytes : QByteArray();
}

QImage ReadPicture(const QString& path, const char* logger)
{
    return Foundry::OutsidePicture::Decode(Read(path, logger), logger);
}

}  // namespace Corvane::OutsideFile
