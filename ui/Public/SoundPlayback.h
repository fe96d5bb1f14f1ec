#pragma once

#include <QString>

namespace Corvane {

// Plays one sound file at a time through the sound module beside the client,
// which the first sound loads: the multimedia libraries and the sound system's
// own stay off the client's start. Without the module nothing plays; that is
// logged.
class CSoundPlayback
{
public:
    // The module's file name, looked for in the client's folder.
    static const char* const kModuleFileName;

    CSoundPlayback() = default;
    // Ends the sound playing.
    ~CSoundPlayback();

    CSoundPlayback(const CSoundPlayback&) = delete;
    CSoundPlayback& operator=(const CSoundPlayback&) = delete;

    // Ends the sound playing, then plays the file once; false when nothing
    // plays (no module).
    bool Play(const QString& path);
    // Ends the sound playing, if any.
    void Stop();
    bool IsPlaying() const { return m_pSound != nullptr; }

    // The module file the next sounds load; empty for the one in the
    // client's folder. Tests name the built module or a missing one.
    static void SetModulePath(const QString& path);

private:
    void* m_pSound = nullptr;
    // The stop function of the module that started m_pSound.
    void (*m_pStop)(void*) = nullptr;
};

}  // namespace Corvane
