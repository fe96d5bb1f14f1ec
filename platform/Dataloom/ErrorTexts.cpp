#include "Dataloom/ErrorTexts.h"

#include <QCoreApplication>

#include "Avlink/PlayLocalFile.h"
#include "Livecore/Livecore.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexUtils/NuvexSmtpClient.h"
#include "Rewindcore/Rewindcore.h"

namespace Dataloom::details {

namespace {

struct CodeText
{
    std::int32_t code;
    const char* text;
};

constexpr char kContext[] = "CPublicClientController";

const CodeText kDeviceSdkTexts[] = {
    {NVX_ERR_NONE, QT_TRANSLATE_NOOP("CPublicClientController", "No error.")},
    {NVX_ERR_PARAMETER, QT_TRANSLATE_NOOP("CPublicClientController", "Invalid parameter.")},
    {NVX_ERR_UNKNOWN_LOGIN, QT_TRANSLATE_NOOP("CPublicClientController", "The device is not logged in.")},
    {NVX_ERR_UNKNOWN_HANDLE, QT_TRANSLATE_NOOP("CPublicClientController", "The broadcast member does not exist.")},
    {NVX_ERR_AUDIO_NOT_STARTED, QT_TRANSLATE_NOOP("CPublicClientController", "The audio capture is not started.")},
    {NVX_ERR_AUDIO_BUSY, QT_TRANSLATE_NOOP("CPublicClientController", "The audio capture is in use.")},
    {NVX_ERR_PASSWORD, QT_TRANSLATE_NOOP("CPublicClientController", "Incorrect user name or password.")},
    {NVX_ERR_NOT_CONNECTED, QT_TRANSLATE_NOOP("CPublicClientController", "Connecting to the device failed.")},
    {NVX_ERR_NOT_RESOLVED, QT_TRANSLATE_NOOP("CPublicClientController", "The device address could not be resolved.")},
    {NVX_ERR_UNKNOWN_UPLOAD, QT_TRANSLATE_NOOP("CPublicClientController", "The upload does not exist.")},
    {NVX_ERR_UPLOAD_NOT_DONE, QT_TRANSLATE_NOOP("CPublicClientController", "The upload is not finished.")},
    {NVX_ERR_NO_PICTURE, QT_TRANSLATE_NOOP("CPublicClientController", "The server keeps no such picture.")},
    {NVX_ERR_BUFFER_TOO_SMALL,
     QT_TRANSLATE_NOOP("CPublicClientController", "The device sent more data than expected.")},
    {NVX_ERR_TIMEOUT, QT_TRANSLATE_NOOP("CPublicClientController", "The device did not answer in time.")},
    {NVX_ERR_NOT_SUPPORT, QT_TRANSLATE_NOOP("CPublicClientController", "The device does not support this function.")},
    {NVX_ERR_CHANNEL_LIMIT,
     QT_TRANSLATE_NOOP("CPublicClientController", "The storage server has no free channel left.")},
    // The playback, live-view and local-file libraries report under the device SDK's module too.
    {Rewindcore::kErrorNotEnabled, QT_TRANSLATE_NOOP("CPublicClientController", "No camera or file is chosen to play.")},
    {Rewindcore::kErrorNotPlaying, QT_TRANSLATE_NOOP("CPublicClientController", "The playback is not running.")},
    {Rewindcore::kErrorNoRecording,
     QT_TRANSLATE_NOOP("CPublicClientController", "There is no recording at or after this time.")},
    {Rewindcore::kErrorBusy, QT_TRANSLATE_NOOP("CPublicClientController", "The same operation is already running.")},
    {Rewindcore::kErrorFileWrite,
     QT_TRANSLATE_NOOP("CPublicClientController", "The snapshot or clip file could not be written.")},
    {Rewindcore::kErrorChannelOffline,
     QT_TRANSLATE_NOOP("CPublicClientController", "The camera is offline or its device is logged out.")},
    {Rewindcore::kErrorUnknownChannel,
     QT_TRANSLATE_NOOP("CPublicClientController", "The site has no channel of this camera.")},
    {Rewindcore::kErrorSpeedLimit, QT_TRANSLATE_NOOP("CPublicClientController", "The speed is at its limit.")},
    {Rewindcore::kErrorStreamKey,
     QT_TRANSLATE_NOOP("CPublicClientController", "The stream is encrypted and its key is missing or wrong.")},
    {Rewindcore::kErrorNoSound, QT_TRANSLATE_NOOP("CPublicClientController", "Reverse playback has no sound.")},
    {Rewindcore::kErrorUnknownStream,
     QT_TRANSLATE_NOOP("CPublicClientController", "No playback runs under this stream.")},
    {Rewindcore::kErrorUnknownTag, QT_TRANSLATE_NOOP("CPublicClientController", "The search has no such tag.")},
    {Rewindcore::kErrorNoClip, QT_TRANSLATE_NOOP("CPublicClientController", "No clip is being recorded.")},
    {Rewindcore::kErrorBadArgument,
     QT_TRANSLATE_NOOP("CPublicClientController", "An argument is missing or out of its range.")},
    {Livecore::kErrorNotPreviewing, QT_TRANSLATE_NOOP("CPublicClientController", "The live view is not running.")},
    {Livecore::kErrorNoSource, QT_TRANSLATE_NOOP("CPublicClientController", "No camera is bound to the live view.")},
    {Livecore::kErrorNoWindow,
     QT_TRANSLATE_NOOP("CPublicClientController", "There is no window to show the picture in.")},
    {Livecore::kErrorNoPicture, QT_TRANSLATE_NOOP("CPublicClientController", "The stream has shown no picture yet.")},
    {Livecore::kErrorFileWrite,
     QT_TRANSLATE_NOOP("CPublicClientController", "The snapshot or record file could not be written.")},
    {Livecore::kErrorChannelOffline, QT_TRANSLATE_NOOP("CPublicClientController", "The camera is offline or disabled.")},
    {Livecore::kErrorUnknownChannel,
     QT_TRANSLATE_NOOP("CPublicClientController", "The site has no channel of this camera.")},
    {Livecore::kErrorStreamKey,
     QT_TRANSLATE_NOOP("CPublicClientController", "The stream is encrypted and its key is missing or wrong.")},
    {Livecore::kErrorNoDiskSpace,
     QT_TRANSLATE_NOOP("CPublicClientController", "The disk of the record folder is nearly full.")},
    {Livecore::kErrorBadArgument, QT_TRANSLATE_NOOP("CPublicClientController", "An argument is out of its range.")},
    {Avlink::kErrorFileOpen,
     QT_TRANSLATE_NOOP("CPublicClientController", "The file is missing or is no video file.")},
    {Avlink::kErrorNotPlaying, QT_TRANSLATE_NOOP("CPublicClientController", "No file is open.")},
    {Avlink::kErrorFileWrite, QT_TRANSLATE_NOOP("CPublicClientController", "The picture file could not be written.")},
};

// The codes the client's modules record with source 0.
const CodeText kClientTexts[] = {
    {0, QT_TRANSLATE_NOOP("CPublicClientController", "No error.")},
    {1, QT_TRANSLATE_NOOP("CPublicClientController", "The account role is not valid.")},
    {2, QT_TRANSLATE_NOOP("CPublicClientController", "The group has been deleted.")},
    {3, QT_TRANSLATE_NOOP("CPublicClientController", "Invalid parameter.")},
    {52,
     QT_TRANSLATE_NOOP("CPublicClientController", "The file path is too long, or the archive could not be written.")},
    {53, QT_TRANSLATE_NOOP("CPublicClientController", "The file holds no valid database.")},
    {54, QT_TRANSLATE_NOOP("CPublicClientController", "The file is not a zip archive that can be unpacked.")},
    {55, QT_TRANSLATE_NOOP("CPublicClientController",
                           "The archive's passwords and account names cannot be read with the encryption settings "
                           "it holds, or it holds none. Nothing was imported. Export the configuration again on the "
                           "client it comes from and import that archive as it was written, with its DESetup.xml.")},
    {56, QT_TRANSLATE_NOOP("CPublicClientController",
                           "A file of the import cannot be read or written on this disk. Nothing was imported.")},
    {103, QT_TRANSLATE_NOOP("CPublicClientController", "No device manager handles this device.")},
    {104, QT_TRANSLATE_NOOP("CPublicClientController", "The stream media server does not exist.")},
    {108,
     QT_TRANSLATE_NOOP("CPublicClientController", "A stream media server with this address and port already exists.")},
    {113, QT_TRANSLATE_NOOP("CPublicClientController", "The device is offline.")},
    {115, QT_TRANSLATE_NOOP("CPublicClientController", "The channel does not exist.")},
    {118, QT_TRANSLATE_NOOP("CPublicClientController", "The number of stream media servers reaches the limit.")},
    {121, QT_TRANSLATE_NOOP("CPublicClientController", "The cloud account does not exist.")},
    {200, QT_TRANSLATE_NOOP("CPublicClientController", "The number of groups reaches the limit.")},
    {201, QT_TRANSLATE_NOOP("CPublicClientController", "The number of cameras reaches the limit.")},
    {202, QT_TRANSLATE_NOOP("CPublicClientController", "The number of alarm inputs reaches the limit.")},
    {204, QT_TRANSLATE_NOOP("CPublicClientController", "The camera is already in the group.")},
    {205, QT_TRANSLATE_NOOP("CPublicClientController", "The alarm input is already in the group.")},
    {207, QT_TRANSLATE_NOOP("CPublicClientController", "The camera does not exist.")},
    {208, QT_TRANSLATE_NOOP("CPublicClientController", "The alarm input does not exist.")},
    {210, QT_TRANSLATE_NOOP("CPublicClientController", "The group name already exists.")},
    {211, QT_TRANSLATE_NOOP("CPublicClientController", "The group does not exist.")},
    {212, QT_TRANSLATE_NOOP("CPublicClientController", "This group has maximum cameras.")},
    {213, QT_TRANSLATE_NOOP("CPublicClientController", "This group has maximum alarm inputs.")},
    {216, QT_TRANSLATE_NOOP("CPublicClientController", "The number of zones reaches the limit.")},
    {217, QT_TRANSLATE_NOOP("CPublicClientController", "This group has maximum zones.")},
    {218, QT_TRANSLATE_NOOP("CPublicClientController", "The zone is already in the group.")},
    {219, QT_TRANSLATE_NOOP("CPublicClientController", "The zone does not exist.")},
    {220, QT_TRANSLATE_NOOP("CPublicClientController", "The number of doors reaches the limit.")},
    {221, QT_TRANSLATE_NOOP("CPublicClientController", "This group has maximum doors.")},
    {222, QT_TRANSLATE_NOOP("CPublicClientController", "The door is already in the group.")},
    {223, QT_TRANSLATE_NOOP("CPublicClientController", "The door does not exist.")},
    // Channel controllers and alarm outputs share 224 to 227.
    {224, QT_TRANSLATE_NOOP("CPublicClientController", "The number of resources of this kind reaches the limit.")},
    {225, QT_TRANSLATE_NOOP("CPublicClientController", "This group has maximum resources of this kind.")},
    {226, QT_TRANSLATE_NOOP("CPublicClientController", "The resource is already in the group.")},
    {227, QT_TRANSLATE_NOOP("CPublicClientController", "The resource does not exist.")},
    {523, QT_TRANSLATE_NOOP("CPublicClientController", "The account role is not allowed.")},
    {525, QT_TRANSLATE_NOOP("CPublicClientController", "The account does not exist.")},
    {526, QT_TRANSLATE_NOOP("CPublicClientController", "Incorrect user name or password.")},
    {527, QT_TRANSLATE_NOOP("CPublicClientController", "The number of accounts reaches the limit.")},
    {528, QT_TRANSLATE_NOOP("CPublicClientController", "The account name already exists.")},
    {529, QT_TRANSLATE_NOOP("CPublicClientController", "You have no permission for this operation.")},
    {530, QT_TRANSLATE_NOOP("CPublicClientController", "The request timed out.")},
};

const CodeText kNetworkUtilityTexts[] = {
    {NUTILS_ERR_PARAMETER, QT_TRANSLATE_NOOP("CPublicClientController", "Invalid parameter.")},
    {NUTILS_ERR_CONNECT, QT_TRANSLATE_NOOP("CPublicClientController", "The server cannot be reached.")},
    {NUTILS_ERR_TIMEOUT, QT_TRANSLATE_NOOP("CPublicClientController", "The server did not answer in time.")},
    {NUTILS_ERR_UNAUTHORIZED, QT_TRANSLATE_NOOP("CPublicClientController", "Incorrect user name or password.")},
    {NUTILS_ERR_SMTP_REFUSED,
     QT_TRANSLATE_NOOP("CPublicClientController", "The mail server refused the sender, a receiver or the mail.")},
    {NUTILS_ERR_SMTP_SECURE,
     QT_TRANSLATE_NOOP("CPublicClientController",
                       "The secure connection failed or the server's certificate is not trusted.")},
};

template <std::size_t N>
const char* FindText(const CodeText (&table)[N], std::int32_t code)
{
    for (const CodeText& entry : table) {
        if (entry.code == code)
            return entry.text;
    }
    return nullptr;
}

}  // namespace

QString DeviceSdkErrorText(std::int32_t code)
{
    const char* text = FindText(kDeviceSdkTexts, code);
    return text ? QCoreApplication::translate(kContext, text)
                : QCoreApplication::translate(kContext, "Device error (%1).").arg(code);
}

QString NetworkUtilityErrorText(std::int32_t code)
{
    const char* text = FindText(kNetworkUtilityTexts, code);
    return text ? QCoreApplication::translate(kContext, text)
                : QCoreApplication::translate(kContext, "Network error (%1).").arg(code);
}

QString ClientErrorText(std::int32_t code)
{
    const char* text = FindText(kClientTexts, code);
    return text ? QCoreApplication::translate(kContext, text)
                : QCoreApplication::translate(kContext, "Client error (%1).").arg(code);
}

}  // namespace Dataloom::details
