#pragma once

// The PTZ command object of a PTZ panel: the camera the panel controls. It
// remembers the camera's ID when bound, so that whether the bound camera
// still exists is answered without touching a camera that may be gone.
#include <cstdint>
#include <string>

namespace corvane {
class ICamera;
}

class CPTZControl
{
public:
    static constexpr std::uint32_t kNoCamera = 0xFFFFFFFF;

    // Hosts compare their cameras with this one; null when none is bound.
    corvane::ICamera* m_pCamera = nullptr;

    // Binds the camera (null unbinds) with the cloud session it is reached
    // through (empty for a camera reached directly).
    void SetCamera(corvane::ICamera* pCamera, const std::string& strSession);
    std::uint32_t GetCameraID() const { return m_uCameraID; }
    const std::string& GetSession() const { return m_strSession; }

    // True while the client still knows a camera of that camera's ID.
    bool IsCameraValid(corvane::ICamera* pCamera) const;

private:
    std::uint32_t m_uCameraID = kNoCamera;
    std::string m_strSession;
};
