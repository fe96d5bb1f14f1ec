// The sound module: QSound and the multimedia libraries it brings, loaded
// only when the client first plays a sound.
#include "ui/SoundModule/SoundModule.h"

#include <type_traits>

#include <QSound>
#include <QString>

extern "C" {

Q_DECL_EXPORT void* CorvaneSoundStart(const char* utf8Path)
{
    auto* sound = new QSound(QString::fromUtf8(utf8Path));
    sound->setLoops(1);
    sound->play();
    return sound;
}

Q_DECL_EXPORT void CorvaneSoundStop(void* sound)
{
    auto* playing = static_cast<QSound*>(sound);
    playing->stop();
    delete playing;
}

}  // extern "C"

static_assert(std::is_same_v<decltype(CorvaneSoundStart), CorvaneSoundStartFunction>);
static_assert(std::is_same_v<decltype(CorvaneSoundStop), CorvaneSoundStopFunction>);
