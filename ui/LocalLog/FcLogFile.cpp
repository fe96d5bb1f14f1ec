#include "ui/LocalLog/FcLogFile.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QXmlStreamReader>

#include "CorvaGUIToolkit/TreeViewItem.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "ui/LocalLog/ClientLog/StoragePicture.h"
#include "ui/LocalLog/FcLogRoles.h"
#include "ui/Public/PublicWidget/CSVLogController.h"
#include "ui/Public/PublicWidget/OutsideFile.h"

namespace Corvane::FcLogFile {

namespace {

const char* const kHeader[] = {
    QT_TRANSLATE_NOOP("CLocalLogExport", "Snap Picture Path"),
    QT_TRANSLATE_NOOP("CLocalLogExport", "Contrast Picture Path"),
    QT_TRANSLATE_NOOP("CLocalLogExport", "Device IP"),
    QT_TRANSLATE_NOOP("CLocalLogExport", "Device Name"),
    QT_TRANSLATE_NOOP("CLocalLogExport", "Alarm Time"),
    QT_TRANSLATE_NOOP("CLocalLogExport", "Alarm Type"),
    QT_TRANSLATE_NOOP("CLocalLogExport", "Detail"),
};

using CorvaGUIToolkit::CTreeViewItem;
using corvane::loggers::kLogSearch;

// Older files put a full-width comma where a text held a comma.
const QChar kFullWidthComma(0xFF0C);

QString FieldText(const QString& text)
{
    return text.left(kMaxFieldLength);
}

CTreeViewItem* NewRow()
{
    auto* row = new CTreeViewItem;
    row->SetData(QString(), Qt::DisplayRole, FcLog::DetailColumn);
    row->SetData(0, Qt::CheckStateRole, FcLog::CheckColumn);
    row->SetData(StoragePicture::FallbackThumbnail(), Qt::DecorationRole, FcLog::PictureColumn);
    return row;
}

// The snapshot's thumbnail, when its file is inside the folder and loads.
void SetSnapshot(CTreeViewItem& row, const QString& folder, const QString& relative)
{
    row.SetData(relative, FcLog::SnapPictureRole, FcLog::PictureColumn);
    const QImage thumbnail = StoragePicture::Thumbnail(OutsideFile::Read(PicturePath(folder, relative), kLogSearch));
    if (thumbnail.isNull()) {
        qDebug() << "Failed to load the picture" << folder + relative;
        return;
    }
    row.SetData(thumbnail, Qt::DecorationRole, FcLog::PictureColumn);
    row.SetData(QString(), Qt::DisplayRole, FcLog::PictureColumn);
}

}  // namespace

QString PicturePath(const QString& folder, const QString& relative)
{
    if (relative.isEmpty() || QDir::isAbsolutePath(relative))
        return QString();
    const QString base = QDir::cleanPath(folder);
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + relative);
    if (!path.startsWith(base + QLatin1Char('/'))) {
        FOUNDRY_LOG_ERROR(kLogSearch, "Alarm log picture %s leads out of the file's folder; not read.",
                          relative.toUtf8().constData());
        return QString();
    }
    return path;
}

QList<CTreeViewItem*> ReadCSV(const QString& path, const QString& folder)
{
    QList<CTreeViewItem*> rows;
    QVector<QStringList> lines;
    CCSVLogController reader;
    if (!reader.ParsarImportFile(lines, path) || lines.isEmpty() || !IsHeader(lines[0]))
        return rows;
    if (lines.size() - 1 > kMaxRows)
        FOUNDRY_LOG_ERROR(kLogSearch, "Alarm log file %s holds %d rows; the first %d are read.",
                          path.toUtf8().constData(), int(lines.size() - 1), kMaxRows);
    for (int line = 1; line < lines.size() && rows.size() < kMaxRows; ++line) {
        const QStringList& fields = lines[line];
        CTreeViewItem* row = NewRow();
        if (!fields.isEmpty())
            SetSnapshot(*row, folder, FieldText(fields[0]));
        if (fields.size() > 1)
            row->SetData(FieldText(fields[1]), FcLog::ContrastPictureRole, FcLog::PictureColumn);
        for (int field = FcLog::DeviceIPColumn; field < fields.size() && field < FcLog::ColumnCount; ++field) {
            QString text = FieldText(fields[field]);
            text.replace(kFullWidthComma, QLatin1Char(','));
            row->SetData(text, Qt::DisplayRole, field);
        }
        rows.append(row);
    }
    return rows;
}

QList<CTreeViewItem*> ReadXML(const QString& path, const QString& folder)
{
    QList<CTreeViewItem*> rows;
    QFile file(path);
    if (OutsideFile::Check(path, kLogSearch) != OutsideFile::Verdict::Fits ||
        !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "No file to read...";
        return rows;
    }
    QXmlStreamReader xml(&file);
    xml.readNext();
    xml.readNext();
    if (xml.name() != QLatin1String("Logs"))
        return rows;
    CTreeViewItem* row = nullptr;
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("Log")) {
            if (rows.size() == kMaxRows) {
                FOUNDRY_LOG_ERROR(kLogSearch, "Alarm log file %s holds more than %d rows; the first are read.",
                                  path.toUtf8().constData(), kMaxRows);
                break;
            }
            row = NewRow();
            rows.append(row);
            continue;
        }
        const auto element = std::find_if(std::begin(kXmlElements), std::end(kXmlElements),
                                          [&name](const char* known) { return name == QLatin1String(known); });
        if (element == std::end(kXmlElements))
            continue;
        if (!row)
            break;
        const int field = int(element - std::begin(kXmlElements));
        const QString text = FieldText(xml.readElementText(QXmlStreamReader::SkipChildElements));
        if (field == 0)
            SetSnapshot(*row, folder, text);
        else if (field == 1)
            row->SetData(text, FcLog::ContrastPictureRole, FcLog::PictureColumn);
        else
            row->SetData(text, Qt::DisplayRole, field);
    }
    if (xml.hasError())
        FOUNDRY_LOG_ERROR(kLogSearch, "Alarm log file %s breaks at line %lld: %s; %d rows read.",
                          path.toUtf8().constData(), static_cast<long long>(xml.lineNumber()),
                          xml.errorString().toUtf8().constData(), int(rows.size()));
    return rows;
}

const char* const kXmlElements[7] = {"SnapPicPath", "ContrastPicPath", "DeviceIP",  "DeviceName",
                                     "OperationTime", "ObjectType",    "Detail"};

QStringList Header()
{
    QStringList header;
    for (const char* text : kHeader)
        header << QCoreApplication::translate("CLocalLogExport", text);
    return header;
}

bool IsHeader(const QStringList& fields)
{
    QStringList english;
    for (const char* text : kHeader)
        english << QString::fromLatin1(text);
    return fields == Header() || fields == english;
}

}  // namespace Corvane::FcLogFile
