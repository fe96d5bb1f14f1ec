#include "ui/LocalLog/ClientLog/LogWriteWithPictureThread.h"

#include <QAbstractItemModel>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>
#include <QXmlStreamWriter>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "libFoundry/Error.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/SaveFile.h"
#include "logical/Local/PictureStorage.h"
#include "ui/LocalLog/ClientLog/StoragePicture.h"
#include "ui/LocalLog/FcLogFile.h"
#include "ui/LocalLog/FcLogRoles.h"
#include "ui/Public/PublicWidget/CSVParser.h"

namespace {

namespace FcLog = Corvane::FcLog;

enum WriteResult
{
    kWriteOpenFailed = 0,
    kWriteDone = 1,
    kWritePartlyFailed = 2,
};

QString StoredPictureSuffix(int role)
{
    switch (role) {
        case FcLog::SnapPictureRole:
            return QStringLiteral("_1");
        case FcLog::ContrastPictureRole:
            return QStringLiteral("_2");
        default:
            return QStringLiteral("_0");
    }
}

}  // namespace

CLogWriteWithPictureThread::CLogWriteWithPictureThread() = default;

CLogWriteWithPictureThread::~CLogWriteWithPictureThread()
{
    wait();
}

void CLogWriteWithPictureThread::run()
{
    emit SignalSendWriteOver(m_bWriteCSV ? WriteCSV() : WriteXML());
}

bool CLogWriteWithPictureThread::CreateFolder()
{
    const QFileInfo file(m_strFilePath);
    const QString suffix = file.suffix();
    m_strPicFolderPath = m_strFilePath.left(m_strFilePath.size() - (suffix.isEmpty() ? 0 : suffix.size() + 1));
    m_strPicFolderName = QFileInfo(m_strPicFolderPath).fileName();
    const QFileInfo folder(m_strPicFolderPath);
    if (folder.isDir())
        return true;
    return QDir().mkdir(m_strPicFolderPath);
}

bool CLogWriteWithPictureThread::IsWritten(int row) const
{
    return !m_bSelectedOnly ||
           m_pSourceModel->index(row, FcLog::CheckColumn).data(Qt::CheckStateRole).toInt() != Qt::Unchecked;
}

QStringList CLogWriteWithPictureThread::RowFields(int row, bool& failed)
{
    const QModelIndex picture = m_pSourceModel->index(row, FcLog::PictureColumn);
    const QString uuid = QUuid::createUuid().toString();
    QStringList fields;
    fields << GetDownloadPath(picture, FcLog::SnapPictureRole, uuid, failed)
           << GetDownloadPath(picture, FcLog::ContrastPictureRole, uuid, failed);
    GetDownloadPath(picture, FcLog::ThirdPictureRole, uuid, failed);
    for (int column = FcLog::DeviceIPColumn; column < FcLog::ColumnCount; ++column)
        fields << m_pSourceModel->index(row, column).data(Qt::DisplayRole).toString();
    return fields;
}

int CLogWriteWithPictureThread::WriteCSV()
{
    Corvane::CCSVParser csv;
    if (!m_pSourceModel || !csv.OpenFile(m_strFilePath)) {
        qDebug() << "Error: cannot write file";
        return kWriteOpenFailed;
    }
    if (!CreateFolder())
        return kWriteOpenFailed;
    bool failed = false;
    csv.AppendLine(Corvane::FcLogFile::Header());
    for (int row = 0; row < m_pSourceModel->rowCount(); ++row) {
        if (!IsWritten(row))
            continue;
        // Device texts are neutralised: a spreadsheet shows them as text.
        QStringList fields = RowFields(row, failed);
        const QStringList paths = fields.mid(0, 2);
        QStringList texts = fields.mid(2);
        for (QString& text : texts)
            text = Corvane::CCSVParser::NeutraliseDeviceText(text);
        csv.AppendLine(paths + texts);
    }
    // The parser quotes fields holding a comma, writes a temporary file and
    // renames it: a failed write leaves no half file behind.
    if (!csv.WriteCSVFile())
        failed = true;
    csv.CloseFile();
    return failed ? kWritePartlyFailed : kWriteDone;
}

int CLogWriteWithPictureThread::WriteXML()
{
    QSaveFile file(m_strFilePath);
    if (!m_pSourceModel || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug() << "Error: cannot write file";
        return kWriteOpenFailed;
    }
    if (!CreateFolder())
        return kWriteOpenFailed;
    bool failed = false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("Logs"));
    for (int row = 0; row < m_pSourceModel->rowCount(); ++row) {
        if (!IsWritten(row))
            continue;
        const QStringList fields = RowFields(row, failed);
        xml.writeStartElement(QStringLiteral("Log"));
        for (int field = 0; field < fields.size(); ++field) {
            if (!fields[field].isEmpty())
                xml.writeTextElement(QString::fromLatin1(Corvane::FcLogFile::kXmlElements[field]), fields[field]);
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    if (xml.hasError() || !Foundry::CommitWhole(file))
        failed = true;
    return failed ? kWritePartlyFailed : kWriteDone;
}

QString CLogWriteWithPictureThread::GetDownloadPath(const QModelIndex& cell, int role, const QString& uuid,
                                                    bool& failed)
{
    if (!cell.isValid())
        return QString();
    const QString url = cell.data(role).toString();
    const std::string guid = cell.data(CorvaGUIToolkit::StorageServerGUIDRole).toString().toUtf8().toStdString();
    if (url.isEmpty() || guid.empty())
        return QString();
    const int login = Corvane::StoragePicture::ServerLogin(guid);
    int code = 0;
    QByteArray bytes = Corvane::StoragePicture::Download(login, url.toUtf8().toStdString(), code);
    if (bytes.isEmpty())
        return QString();
    const QString name = uuid + StoredPictureSuffix(role) + QStringLiteral(".jpg");
    const std::string folder = CorvaGUIToolkit::ConvertFromUnicode(m_strPicFolderPath);
    const std::string path = CorvaGUIToolkit::ConvertFromUnicode(m_strPicFolderPath + "/" + name);
    if (!Foundry::CSingleton<corvane::CPictureStorage>::Instance()->WritePicture(
            reinterpret_cast<unsigned char*>(bytes.data()), unsigned(bytes.size()), folder.c_str(), path.c_str(),
            false)) {
        const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
        qDebug() << "first code :" << error.source << "  secondError:" << error.code;
        failed = true;
        return QString();
    }
    return m_strPicFolderName + "/" + name;
}
