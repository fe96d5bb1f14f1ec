#pragma once

// libcurl's process-wide set-up, shared by the HTTP client and the SMTP
// transfers: done once, by the first transfer that needs it.
namespace NuvexUtils {

// True once libcurl is loaded and set up; the set-up is tried only once.
bool InitLibCurlOnce();

}  // namespace NuvexUtils
