#pragma once

#include <string>

class QImage;

// Files the simulated cameras' pictures are saved in: snapshots and the
// names of recordings and clips. Nothing here writes over a file.
namespace simsite {

// A file name made of text a camera name may hold: the characters no file
// system takes (/ \ : * ? " < > | and controls) become "_".
std::string SafeFileName(const std::string& text);

// folder/stem + suffix, or folder/stem_1 + suffix, folder/stem_2 + suffix ...
// the first one no file has. The folder is made when missing; empty, logged,
// when it cannot be made or the folder is empty.
std::string NewFilePath(const std::string& folder, const std::string& stem, const std::string& suffix);

// Writes the picture in the format ("JPG" or "BMP") to a new file; false,
// logged, when the path exists or the write fails (a part written is removed,
// it was never anyone's file).
bool SavePicture(const QImage& picture, const std::string& path, const char* format);

}  // namespace simsite
