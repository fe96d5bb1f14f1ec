#pragma once

#include <QString>

#include "ui/Public/SoundPlayback.h"

namespace Corvane {

// Plays the alarm sounds, one at a time: a new sound ends the one playing.
// Tests derive from it to record what would play instead of playing it.
class CAlarmSoundPlayer
{
public:
    CAlarmSoundPlayer();
    virtual ~CAlarmSoundPlayer();

    CAlarmSoundPlayer(const CAlarmSoundPlayer&) = delete;
    CAlarmSoundPlayer& operator=(const CAlarmSoundPlayer&) = delete;

    // Ends the sound playing, then plays the file once. An empty path or a
    // file that is not there (or is empty) plays nothing; that is logged.
    void Play(const QString& path);
    // Ends the sound playing, if any.
    void Stop();

protected:
    // The file exists and holds something.
    virtual void StartSound(const QString& path);
    virtual void StopSound();

private:
    CSoundPlayback m_sound;
};

}  // namespace Corvane
