#pragma once

#include <QByteArray>

namespace corvane::test {

// A picture of one colour in the format ("JPEG", "PNG"), as an e-map's
// picture file would hold it.
QByteArray PictureBytes(int width, int height, const char* format = "JPEG");

// The JPEG picture with the size its frame header states changed to width x
// height, the pixels left as they are: a picture that only its header makes
// large. The bytes as they were when no frame header is found.
QByteArray WithStatedJpegSize(QByteArray jpeg, int width, int height);

}  // namespace corvane::test
