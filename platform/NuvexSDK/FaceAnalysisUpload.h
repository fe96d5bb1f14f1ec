#pragma once

#include <cstdint>
#include <optional>

// Inside the SDK stand-in only: the uploads of picture files a device
// analyses for faces, beside the storage servers' picture uploads.
namespace nvx::details {

// Reads the file (at most NVX_MAX_ANALYSIS_FILE bytes) and starts the
// upload; its handle, or -1 with the last error set.
int StartFaceAnalysis(int loginID, const char* fileName);
bool IsFaceAnalysis(int uploadHandle);
// The handle is no analysis (any more): closed, or reused by another upload.
void ForgetFaceAnalysis(int uploadHandle);
// Fills the NVX_FACE_ANALYSIS_RESULT of a done analysis; reportedCount, when
// given, is the count the device claims instead of its own.
bool FaceAnalysisResult(int uploadHandle, void* out, std::uint32_t size, std::optional<std::uint32_t> reportedCount);

}  // namespace nvx::details
