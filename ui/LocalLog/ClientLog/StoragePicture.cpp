#include "ui/LocalLog/ClientLog/StoragePicture.h"

#include "libFoundry/OutsidePicture.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Common/Loggers.h"
#include "logical/Local/PictureStorage.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"

namespace Corvane::StoragePicture {

const char kFallbackPicture[] = ":/Corvane/Alarm/Images/Alarm/human.png";

int ServerLogin(const std::string& guid)
{
    if (guid.empty())
        return -1;
    corvane::AbstractMarbDeviceStruct server;
    if (!Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceGUID(server, guid))
        return -1;
    return server.UserID;
}

QByteArray Download(int login, const std::string& url, int& code)
{
    code = 0;
    if (login < 0 || url.empty())
        return QByteArray();
    corvane::CPictureStorage* storage = Foundry::CSingleton<corvane::CPictureStorage>::Instance();
    unsigned char* buffer = nullptr;
    unsigned int length = 0;
    code = storage->DownloadPicFromStorageServer(buffer, length, login, url);
    if (code != 0)
        return QByteArray();
    QByteArray bytes(reinterpret_cast<const char*>(buffer), int(length));
    storage->FreeDownloadPicBuffer(url);
    return bytes;
}

QImage Thumbnail(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QImage();
    QImage image = Foundry::OutsidePicture::Decode(bytes, corvane::loggers::kLogPicture);
    if (image.isNull())
        return image;
    // Pictures of alarms have no transparency: 16 bits a pixel halve what
    // a hundred thousand thumbnails hold.
    return image.scaled(kThumbnailSize, kThumbnailSize, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB16);
}

QImage FallbackThumbnail()
{
    static const QImage fallback = QImage(QString::fromLatin1(kFallbackPicture))
                                       .scaled(kThumbnailSize, kThumbnailSize, Qt::IgnoreAspectRatio,
                                               Qt::FastTransformation);
    return fallback;
}

}  // namespace Corvane::StoragePicture
