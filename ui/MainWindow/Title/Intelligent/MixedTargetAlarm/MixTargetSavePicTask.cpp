// Saving one capture picture: root folder / camera folder / name ".jpg", a
// number before ".jpg" while a file of that name exists, never an existing
// file written over and nothing outside the root folder.
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSavePicTask.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include "libFoundry/OutsidePicture.h"
#include "logical/Common/Loggers.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSavePicMgr.h"

namespace Corvane {

namespace {

using Outcome = MixTargetSavePicMgr::Outcome;

constexpr int kJpegQuality = 50;
// Enough for any camera's pictures of one millisecond; beyond it something is wrong.
constexpr int kMaxNameNumber = 100000;

// One path component: no separator, no NUL, and never "." or "..".
QString MixTargetPathComponent(QString name)
{
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QChar(0), QLatin1Char('_'));
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("_");
    return name;
}

// Fractions from outside are held to 0..1, so that no cut is computed from
// a huge or undefined number.
float MixTargetFraction(float value)
{
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

bool MixTargetInside(const QString& folder, const QString& root)
{
    const QString canonicalRoot = QDir(root).canonicalPath();
    const QString canonicalFolder = QDir(folder).canonicalPath();
    return !canonicalRoot.isEmpty() &&
           (canonicalFolder == canonicalRoot || canonicalFolder.startsWith(canonicalRoot + QLatin1Char('/')));
}

// The first of base.jpg, base1.jpg, base2.jpg ... that is no regular file.
QString MixTargetFreeName(const QString& base)
{
    QString candidate = base + QStringLiteral(".jpg");
    for (int n = 1; QFileInfo(candidate).isFile(); ++n) {
        if (n > kMaxNameNumber)
            return QString();
        candidate = base + QString::number(n) + QStringLiteral(".jpg");
    }
    return candidate;
}

}  // namespace

MixTargetSavePicTask::MixTargetSavePicTask(MixTargetSavePicMgr& manager, const MixTargetSavePicParam& param)
    : m_manager(manager), m_strFolderName(param.strFolderName), m_strFileName(param.strFileName),
      m_picture(reinterpret_cast<const char*>(param.pPicBuf), int(param.dwPicLen)), m_fX(param.fX), m_fY(param.fY),
      m_fWidth(param.fWidth), m_fHeight(param.fHeight)
{
    m_manager.TaskMade();
}

MixTargetSavePicTask::~MixTargetSavePicTask()
{
    m_manager.TaskGone();
}

void MixTargetSavePicTask::run()
{
    const QString name = MixTargetPathComponent(m_strFileName);
    if (m_picture.isEmpty() || name.isEmpty()) {
        m_manager.Record(Outcome::EmptyRequest, name);
        return;
    }
    // The folder in force now, not the one when the picture was queued.
    const QString root = m_manager.GetPicPath();
    if (root.isEmpty()) {
        m_manager.Record(Outcome::NoRoot, name);
        return;
    }
    const QString folder = root + QLatin1Char('/') + MixTargetPathComponent(m_strFolderName);
    const std::optional<std::int64_t> freeBytes = m_manager.FreeSpace(folder);
    if (!freeBytes) {
        m_manager.Record(Outcome::SpaceUnknown, folder);
        return;
    }
    if (*freeBytes < MixTargetSavePicMgr::kMinFreeBytes) {
        m_manager.Record(Outcome::LowSpace, folder);
        return;
    }
    if (!QDir().mkpath(folder)) {
        m_manager.Record(Outcome::FolderFailed, folder);
        return;
    }
    // A camera folder that is a link elsewhere would lead out of the root.
    if (!MixTargetInside(folder, root)) {
        m_manager.Record(Outcome::OutsideRoot, folder);
        return;
    }
    QByteArray content;
    const Outcome made = Content(content);
    if (made != Outcome::Written) {
        m_manager.Record(made, name);
        return;
    }
    m_manager.Record(Write(folder + QLatin1Char('/') + name, content), name);
}

MixTargetSavePicMgr::Outcome MixTargetSavePicTask::Content(QByteArray& content) const
{
    if (m_fX == 0.0f && m_fY == 0.0f && m_fWidth == 0.0f && m_fHeight == 0.0f) {
        content = m_picture;
        return Outcome::Written;
    }
    QBuffer source;
    source.setData(m_picture);
    QImageReader reader(&source);
    if (Foundry::OutsidePicture::OverTheCap(reader, source, corvane::loggers::kMainWindow))
        return Outcome::DecodeFailed;
    const QSize size = reader.size();
    if (!size.isValid())
        return Outcome::DecodeFailed;
    const QRect cut = QRect(int(float(size.width()) * MixTargetFraction(m_fX)),
                            int(float(size.height()) * MixTargetFraction(m_fY)),
                            int(float(size.width()) * MixTargetFraction(m_fWidth)),
                            int(float(size.height()) * MixTargetFraction(m_fHeight)))
                          .intersected(QRect(QPoint(0, 0), size));
    // Nothing left of the cut: the whole picture.
    if (!cut.isEmpty() && reader.supportsOption(QImageIOHandler::ClipRect))
        reader.setClipRect(cut);
    QImage image = reader.read();
    if (image.isNull())
        return Outcome::DecodeFailed;
    if (!cut.isEmpty() && image.size() == size)
        image = image.copy(cut);
    QBuffer encoded(&content);
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, "JPEG");
    writer.setQuality(kJpegQuality);
    return writer.write(image) ? Outcome::Written : Outcome::EncodeFailed;
}

MixTargetSavePicMgr::Outcome MixTargetSavePicTask::Write(const QString& base, const QByteArray& content) const
{
    const QString path = MixTargetFreeName(base);
    if (path.isEmpty())
        return Outcome::OpenFailed;
    QFile file(path);
    // NewOnly: a file made meanwhile by anyone else is never written over.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return Outcome::OpenFailed;
    if (file.write(content) != content.size() || !file.flush()) {
        file.remove();
        return Outcome::WriteFailed;
    }
    return Outcome::Written;
}

}  // namespace Corvane
