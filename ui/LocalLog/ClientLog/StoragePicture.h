#pragma once

#include <string>

#include <QByteArray>
#include <QImage>

namespace Corvane {

// The alarm pictures of the face-alarm log, kept on storage servers: the
// server's login, the picture's bytes and the table's thumbnail of them.
// Any thread.
namespace StoragePicture {

constexpr int kThumbnailSize = 90;
extern const char kFallbackPicture[];

// The login of the storage server with that GUID; -1 when the client has no
// such server or it is not logged in.
int ServerLogin(const std::string& guid);
// The picture at url on the server logged in under login: its bytes, empty
// on a failure, whose code is then set in code.
QByteArray Download(int login, const std::string& url, int& code);
// The bytes decoded and scaled to the table's 90 x 90 (aspect ignored, fast);
// a null image when they are no picture.
QImage Thumbnail(const QByteArray& bytes);
// The fallback picture at that size, made once.
QImage FallbackThumbnail();

}  // namespace StoragePicture

}  // namespace Corvane
