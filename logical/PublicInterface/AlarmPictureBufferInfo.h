#pragma once

#include <cstdint>
#include <vector>

#include "logical/PublicInterface/AlarmPictureRect.h"

namespace corvane {

// One encoded alarm picture held in memory. The bytes are not owned: whoever
// fills the record keeps them alive, and a copy of the record shares them.
struct AlarmPictureBufferInfo
{
    const char* pPicBuffer = nullptr;
    std::uint32_t nPicLen = 0;
    std::vector<AlarmPictureRect> vecRects;
    // Travels with every copy; nothing here sets or reads it.
    bool bReserved = false;
    // Where the picture buffer saver placed its copy, counted in bytes since
    // the ring was made, plus one; 0 for a picture outside the ring. The
    // saver tells by it whether the copy has been written over since.
    std::uint64_t nRingStamp = 0;

    bool HasPicture() const { return pPicBuffer != nullptr && nPicLen != 0; }
};

}  // namespace corvane
