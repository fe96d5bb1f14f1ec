#include "ui/LocalLog/ClientLog/ExportPictureThread.h"

#include "logical/Common/Loggers.h"

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>

#include <QAbstractItemModel>
#include <QDir>
#include <QRegularExpression>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/DataItemRole.h"
#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmPictrueHelper.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Local/PictureStorage.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/AbstractSkyletChannelStruct.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/Public/ClientObjects.h"

namespace export_picture {

enum class Source
{
    Device,
    StorageServer,
    Cloud,
};

// What the export needs of one ticked row, taken on the GUI thread.
struct Row
{
    int number = 0;
    // Device name, group name, "_", time: the start of the file name.
    QString stem;
    Source source = Source::Device;
    std::uint32_t cameraID = 0;
    QString storageServerGUID;
    // Devices and storage servers take the first of the "##"-separated URLs, the cloud the whole text.
    std::string url;
    // Cloud rows: the camera's channel, when the client still has the camera.
    bool cameraFound = false;
    std::uint32_t channelID = 0;
};

namespace {

constexpr const char* kLogger = corvane::loggers::kLogPicture;
constexpr int kOperationColumn = 10;
constexpr std::uint32_t kPictureOnDevice = static_cast<std::uint32_t>(-199);
// The client's codes for what the row names but the client no longer has.
constexpr int kChannelNotFound = 115;
constexpr int kCameraNotFound = 207;
constexpr int kResourceNotFound = 227;
constexpr std::int32_t kInvalidParameter = 3;
// How many " (n)" copies of one name are tried before the picture counts as failed.
constexpr int kMaxCopies = 1000;

struct Codes
{
    int first = 0;
    int second = 0;
};

QString DisplayText(const QAbstractItemModel& model, int row, int column)
{
    return model.index(row, column).data(Qt::DisplayRole).toString();
}

// The cloud camera's channel is looked up here, on the GUI thread, because
// the public client controller is not to be used from the export's thread.
void FindCloudChannel(Row& row)
{
    CPublicClientController* controller = Corvane::PublicController();
    const corvane::ICamera* camera = controller ? controller->GetICameraByID(row.cameraID) : nullptr;
    row.cameraFound = camera != nullptr;
    row.channelID = camera ? camera->GetChannelID() : 0;
}

// Null when the row is not ticked or names no place its picture is kept.
std::optional<Row> ReadRow(const QAbstractItemModel& model, int number)
{
    if (model.index(number, 0).data(Qt::CheckStateRole).toInt() != Qt::Checked)
        return std::nullopt;
    const QModelIndex cell = model.index(number, kOperationColumn);
    Row row;
    row.number = number;
    row.cameraID = cell.data(CorvaGUIToolkit::CameraIDRole).toUInt();
    row.storageServerGUID = cell.data(CorvaGUIToolkit::StorageServerGUIDRole).toString();
    const std::string urlText =
        CorvaGUIToolkit::ConvertFromUnicode(cell.data(CorvaGUIToolkit::PictureUrlRole).toString());
    const QVariant storageServerID = cell.data(CorvaGUIToolkit::StorageServerIDRole);
    if (storageServerID.isValid() && storageServerID.toUInt() == kPictureOnDevice) {
        row.source = Source::Device;
    } else if (!row.storageServerGUID.isEmpty()) {
        row.source = Source::StorageServer;
    } else if (cell.data(Dataloom::DeviceCategoryRole).toInt() == corvane::Device::CloudDevice) {
        row.source = Source::Cloud;
    } else {
        return std::nullopt;
    }
    row.url = row.source == Source::Cloud ? urlText : urlText.substr(0, urlText.find("##"));
    // A row without picture has nothing to fetch; every other row counts, saved or failed.
    if (row.url.empty())
        return std::nullopt;
    if (row.source == Source::Cloud)
        FindCloudChannel(row);
    row.stem = DisplayText(model, number, 4) + DisplayText(model, number, 7) + "_" + DisplayText(model, number, 0);
    return row;
}

// Device and group names are outside input: whatever they hold, the name
// stays one readable file name inside the folder, not hidden, never a step up.
QString SafeFileName(QString name)
{
    name.remove(QRegularExpression(QStringLiteral("[-:\n]")));
    for (QChar& c : name) {
        const QChar::Category category = c.category();
        if (c == '/' || c == '\\' || category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Separator_Line || category == QChar::Separator_Paragraph)
            c = '_';
    }
    name.replace(QRegularExpression(QStringLiteral("\\.{2,}")), QStringLiteral("."));
    name.remove(QRegularExpression(QStringLiteral("^[. ]+")));
    return name;
}

QString CopyName(const QString& base, int copy)
{
    return copy == 1 ? base + ".png" : QStringLiteral("%1 (%2).png").arg(base).arg(copy);
}

bool IsInsideFolder(const QString& folder, const QString& path)
{
    const QString cleanFolder = QDir::cleanPath(QDir(folder).absolutePath()) + '/';
    const QString cleanPath = QDir::cleanPath(QDir(folder).absoluteFilePath(path));
    return cleanPath.startsWith(cleanFolder) && !cleanPath.mid(cleanFolder.size()).contains('/');
}

// An existing file is never replaced: the picture takes the first free name
// of "name.png", "name (2).png", ... as a browser's download does.
void WritePicture(const QString& folder, const Row& row, unsigned char* data, unsigned int length, Codes& codes)
{
    const QString base = SafeFileName(row.stem) + QString::number(row.number);
    const std::string directory = CorvaGUIToolkit::ConvertFromUnicode(folder);
    corvane::CPictureStorage& storage = *Foundry::CSingleton<corvane::CPictureStorage>::Instance();
    for (int copy = 1; copy <= kMaxCopies; ++copy) {
        const QString path = folder + CopyName(base, copy);
        if (folder.isEmpty() || !IsInsideFolder(folder, path)) {
            Foundry::Error::SetLastError({Foundry::Error::kSourceClient, kInvalidParameter});
            break;
        }
        const std::string file = CorvaGUIToolkit::ConvertFromUnicode(path);
        if (storage.WriteNewPicture(data, length, directory.c_str(), file.c_str()))
            return;
        if (Foundry::Error::GetLastError() != Foundry::Error::_ErrorCode{Foundry::Error::kSourceKPX, EEXIST})
            break;
    }
    const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
    codes = {error.source, error.code};
    FOUNDRY_LOG_ERROR(kLogger, "Failed to save the alarm picture of row %d: error %d, %d.", row.number, codes.first,
                      codes.second);
}

// Sets the codes of a picture that could not be fetched and logs it.
void FailDownload(const Row& row, const char* source, Codes& codes, const Codes& failure)
{
    codes = failure;
    FOUNDRY_LOG_ERROR(kLogger, "Failed to download the alarm picture of row %d from %s: error %d, %d.", row.number,
                      source, codes.first, codes.second);
}

void ExportFromDevice(const QString& folder, const Row& row, Codes& codes)
{
    const corvane::CGroupManager::CameraPtr camera =
        Foundry::CSingleton<corvane::CGroupManager>::Instance()->FindCameraByID(row.cameraID);
    if (!camera)
        return FailDownload(row, "the device", codes, {Foundry::Error::kSourceClient, kCameraNotFound});
    corvane::AbstractMarbDeviceStruct device;
    if (!corvane::CInterfaceSet::Instance()->GetAbstractDeviceStruct(device, camera->GetUserID()))
        return FailDownload(row, "the device", codes, {Foundry::Error::kSourceNetSDK, NVX_ERR_UNKNOWN_LOGIN});
    unsigned char* data = nullptr;
    unsigned int length = 0;
    if (!corvane::AlarmPictrueHelper::DownloadPictureFromDevice(data, length, device.LoginParam, row.url))
        return FailDownload(row, "the device", codes, {1, codes.second});
    WritePicture(folder, row, data, length, codes);
    corvane::AlarmPictrueHelper::FreePicFromDeviceBuffer(data);
}

void ExportFromStorageServer(const QString& folder, const Row& row, Codes& codes)
{
    corvane::AbstractMarbDeviceStruct server;
    if (!corvane::CInterfaceSet::Instance()->GetAbstractDeviceStructByDeviceGUID(
            server, row.storageServerGUID.toUtf8().toStdString()))
        return FailDownload(row, "the storage server", codes, {Foundry::Error::kSourceClient, kResourceNotFound});
    corvane::CPictureStorage& storage = *Foundry::CSingleton<corvane::CPictureStorage>::Instance();
    unsigned char* data = nullptr;
    unsigned int length = 0;
    const int result = storage.DownloadPicFromStorageServer(data, length, server.UserID, row.url);
    if (result != 0)
        return FailDownload(row, "the storage server", codes, {1, result});
    WritePicture(folder, row, data, length, codes);
    storage.FreeDownloadPicBuffer(row.url);
}

void ExportFromCloud(const QString& folder, const Row& row, Codes& codes)
{
    if (!row.cameraFound)
        return FailDownload(row, "the cloud service", codes, {Foundry::Error::kSourceClient, kCameraNotFound});
    corvane::AbstractSkyletChannelStruct channel;
    if (!corvane::CInterfaceSet::Instance()->GetAbstractSkyletChannelStructByID(channel, row.channelID))
        return FailDownload(row, "the cloud service", codes, {Foundry::Error::kSourceClient, kChannelNotFound});
    unsigned char* data = nullptr;
    unsigned int length = 0;
    if (corvane::AlarmPictrueHelper::DownloadPictureFromSkylet(data, length, row.url, channel.SN, channel.PictureKey)) {
        WritePicture(folder, row, data, length, codes);
    } else {
        const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
        FailDownload(row, "the cloud service", codes, {error.source, error.code});
    }
    corvane::AlarmPictrueHelper::FreeSkyletPicBuffer(data);
}

}  // namespace

}  // namespace export_picture

using export_picture::Row;

CExportPictureThread::CExportPictureThread() = default;

CExportPictureThread::~CExportPictureThread()
{
    wait();
}

// A folder given without its separator would have the names appended to
// the folder's own name, beside it instead of inside it.
void CExportPictureThread::SetFilePath(const QString& folder)
{
    m_strFolderPath = folder.isEmpty() || folder.endsWith('/') ? folder : folder + '/';
}

void CExportPictureThread::SetModel(QAbstractItemModel* model)
{
    m_vecRows.clear();
    if (!model)
        return;
    for (int number = 0; number < model->rowCount(); ++number) {
        if (std::optional<Row> row = export_picture::ReadRow(*model, number))
            m_vecRows.push_back(std::move(*row));
    }
}

void CExportPictureThread::run()
{
    using namespace export_picture;
    Codes codes;
    for (const Row& row : m_vecRows) {
        switch (row.source) {
            case Source::Device:
                ExportFromDevice(m_strFolderPath, row, codes);
                break;
            case Source::StorageServer:
                ExportFromStorageServer(m_strFolderPath, row, codes);
                break;
            case Source::Cloud:
                ExportFromCloud(m_strFolderPath, row, codes);
                break;
        }
    }
    emit SignalSendExportPictureOver(codes.first, codes.second);
}
