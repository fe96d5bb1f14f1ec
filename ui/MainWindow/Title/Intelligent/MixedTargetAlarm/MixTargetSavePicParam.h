#pragma once

#include <cstdint>

#include <QString>

namespace Corvane {

// One capture picture to save: root folder / folder name / file name ".jpg".
// The bytes are only lent: the saver copies them before AddItem returns.
struct MixTargetSavePicParam
{
    QString strFolderName;  // the alarm's camera name
    QString strFileName;    // without extension; empty saves nothing
    const unsigned char* pPicBuf = nullptr;
    std::uint32_t dwPicLen = 0;  // 0 saves nothing
    // Cut of the picture in fractions of its width and height; all exactly 0
    // saves the bytes unchanged.
    float fX = 0.0f;
    float fY = 0.0f;
    float fWidth = 0.0f;
    float fHeight = 0.0f;
};

}  // namespace Corvane
