#pragma once

// The pictures of road-traffic captures as the page and the viewer pass them
// on: a capture's picture list ("name***size" entries joined by "###"), the
// fetch of one picture from its device and the file it is saved as.

#include <cstddef>
#include <vector>

#include <QString>

struct NVX_FIND_PICTURE;

namespace Corvane::RoadTrafficPictures {

struct PictureEntry
{
    QString strName;
    long long llSize = -1;  // -1 when the entry gives no readable size
};

// The device's text of a record field, read up to its zero byte or the end of the field.
QString FieldText(const char* field, std::size_t size);

// The positions of the records that open a capture: the first record and
// every record whose predecessor has no more-pictures flag.
std::vector<std::size_t> CaptureStarts(const std::vector<NVX_FIND_PICTURE>& records);
// The picture list of the capture that opens at start: that record and the
// ones after it up to the first without a more-pictures flag (or the last).
QString CapturePictureList(const std::vector<NVX_FIND_PICTURE>& records, std::size_t start);
// The entries of a picture list in order, empty parts included.
std::vector<PictureEntry> ParsePictureList(const QString& pictureList);

// Whether a declared size can be a picture's: not negative, not beyond what
// any vehicle picture takes.
bool IsPictureSize(long long size);
// Fetches the picture through the device login into bytes, which it sizes to
// the declared size (zero-filled first). False, with the device error as the
// last error and a log line, when the device refuses; false without a device
// call when the size cannot be a picture's.
bool FetchPicture(unsigned int loginId, const PictureEntry& entry, std::vector<char>& bytes);

// The file name a device picture is saved under, without folder or suffix:
// the middle field of a name made of "@"-separated fields, else the whole
// name, with every character a file name cannot hold replaced, so that it
// never names another folder.
QString LocalPictureName(const QString& devicePictureName);
// Writes the bytes into folder as "stem.jpg", or as the first of "stem_1.jpg",
// "stem_2.jpg", ... that no file has: a saved picture never replaces a file.
// False, with the last error set, when nothing could be written.
bool SavePicture(const QString& folder, const QString& stem, const std::vector<char>& bytes);

}  // namespace Corvane::RoadTrafficPictures
