#include "ui/AlarmEvent/AlarmSoundPlayer.h"

#include <QFileInfo>

#include "libFoundry/Log.h"

namespace Corvane {

namespace {

constexpr char kSoundPlayerLogger[] = "AlarmEvent";

}  // namespace

CAlarmSoundPlayer::CAlarmSoundPlayer() = default;

CAlarmSoundPlayer::~CAlarmSoundPlayer() = default;

void CAlarmSoundPlayer::Play(const QString& path)
{
    Stop();
    if (path.isEmpty()) {
        FOUNDRY_LOG_WARN(kSoundPlayerLogger, "No sound file is set for this alarm: no sound plays.");
        return;
    }
    const QFileInfo file(path);
    if (!file.isFile() || file.size() == 0) {
        FOUNDRY_LOG_ERROR(kSoundPlayerLogger, "The alarm sound file %s is missing or empty: no sound plays.",
                          qUtf8Printable(path));
        return;
    }
    StartSound(path);
}

void CAlarmSoundPlayer::Stop()
{
    StopSound();
}

void CAlarmSoundPlayer::StartSound(const QString& path)
{
    m_sound.Play(path);
}

void CAlarmSoundPlayer::StopSound()
{
    m_sound.Stop();
}

}  // namespace Corvane
