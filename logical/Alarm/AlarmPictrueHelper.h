#pragma once

// Free functions through which the client fetches pictures from where they
// live: the alarm picture services, the export of the client log's pictures
// and the picture search. A buffer handed out goes back through the free
// function of the family that produced it.

#include <cstdint>
#include <string>

namespace corvane {

struct LoginParam;

namespace AlarmPictrueHelper {

// The largest buffer a capture grows to while the device answers that the
// picture does not fit: no camera picture comes near it.
constexpr std::uint32_t kMaxCaptureBytes = 20u * 1024 * 1024;

// Writes the picture as <alarm picture folder><day>/<time>_<first>_<second>.jpg
// (day and time from the short date-time text of time) and hands back the
// path. The name parts come from devices: a separator or ".." in them is
// written as "_". False without system options or when the write fails.
bool StorageAlarmPicture(std::string& path, unsigned char* data, unsigned int length, long time,
                         const std::string& first, const std::string& second);

// Starts the upload of the picture to the storage server's channel no; the
// handle, or -1 without any call for channel 0, a negative user ID or no data.
int StoreAlarmPicture2StorageServer(int userID, unsigned int no, unsigned char* data, unsigned int length);
// The picture storage's storage-server calls of the same names.
bool GetStoreAlarmPictureState(int& state, int handle);
bool GetStoreAlarmPictureUrl(std::string& url, int handle);
bool CloseStoreHandle(int handle);
// 0 with data and length set, else the device SDK's code (also the last
// error). The buffer belongs to the picture storage: FreeDownloadPicBuffer.
int DownloadPictureFromStorageServer(unsigned char*& data, unsigned int& length, int userID, const std::string& url);
void FreeDownloadPicBuffer(const std::string& url);

// Captures a JPEG picture of the device channel into a new byte array, to be
// freed with FreeCapPicBuffer. A buffer the device calls too small grows by
// 5 MiB, up to kMaxCaptureBytes (logged when the device wants more).
bool CapturePic(int userID, int channelNo, char*& data, unsigned int& length);
// Null is ignored.
void FreeCapPicBuffer(unsigned char* data);

// Last-error code, next to the kind of the library that answered, for an
// answer that is not a picture.
constexpr std::int32_t kErrorNotAPicture = 200008;

// How long a download from a device may take and how large its answer may be.
struct DeviceDownloadLimits
{
    std::uint32_t connectTimeoutMs = 5000;
    std::uint32_t totalTimeoutMs = 20000;
    std::uint32_t maxBytes = 8u * 1024 * 1024;
};

// Downloads the JPEG picture at the URL with the device's credentials, which
// go only to the device's own address (a device reached through an
// address-resolution server has none here, and is refused). On success data
// receives a new byte array of the picture, length its size; on failure both
// stay as they were and the last error holds the HTTP client's code (kind
// Foundry::Error::kSourceNuvexUtils), or kErrorNotAPicture when the answer
// is no JPEG picture.
bool DownloadPictureFromDevice(unsigned char*& data, unsigned int& length, const LoginParam& login,
                               const std::string& url, const DeviceDownloadLimits& limits = {});
// The same for a file of any kind (a record package the device built): its
// bytes as the device sent them, in a new array freed with delete[].
bool DownloadFileFromDevice(unsigned char*& data, unsigned int& length, const LoginParam& login,
                            const std::string& url, const DeviceDownloadLimits& limits = {});
// Frees a picture of DownloadPictureFromDevice; null is ignored.
void FreePicFromDeviceBuffer(unsigned char* data);

// Has the cloud service download the picture at the URL and decrypt it with
// the device's serial number and picture key (both from the cloud channel
// record). True when buffer holds a picture. False when the download failed
// (buffer untouched) or when the service answered an error text instead
// (buffer holds it); the last error then holds the cloud SDK's code, or
// kErrorNotAPicture, under the cloud SDK's kind. A buffer handed out goes back
// through FreeSkyletPicBuffer.
bool DownloadPictureFromSkylet(unsigned char*& buffer, unsigned int& length, const std::string& url,
                               const std::string& serialNo, const std::string& pictureKey);
// Null is ignored.
void FreeSkyletPicBuffer(void* buffer);

namespace utils {

// Whether a cloud answer is picture data rather than an error text: at least
// 4 bytes, and not all of the first four printable ASCII.
bool IsSkyletImageBuffer(const unsigned char* data, unsigned int length);

}  // namespace utils

}  // namespace AlarmPictrueHelper

}  // namespace corvane
