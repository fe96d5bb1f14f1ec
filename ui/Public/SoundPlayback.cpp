#include "ui/Public/SoundPlayback.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "libFoundry/Log.h"
#include "ui/SoundModule/SoundModule.h"

namespace Corvane {

namespace {

constexpr char kSoundPlaybackLogger[] = "AlarmEvent";

// The module's functions, both null when it cannot be loaded.
struct SoundFunctions
{
    CorvaneSoundStartFunction* start = nullptr;
    CorvaneSoundStopFunction* stop = nullptr;
};

QString& ModulePath()
{
    static QString path;
    return path;
}

QString ModuleFile()
{
    if (!ModulePath().isEmpty())
        return ModulePath();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(CSoundPlayback::kModuleFileName));
}

SoundFunctions Load(const QString& file)
{
    QLibrary library(file);
    if (!library.load()) {
        FOUNDRY_LOG_ERROR(kSoundPlaybackLogger, "The sound module %s cannot be loaded: %s; no sound plays.",
                          qUtf8Printable(file), qUtf8Printable(library.errorString()));
        return {};
    }
    SoundFunctions functions{reinterpret_cast<CorvaneSoundStartFunction*>(library.resolve(kCorvaneSoundStart)),
                             reinterpret_cast<CorvaneSoundStopFunction*>(library.resolve(kCorvaneSoundStop))};
    if (!functions.start || !functions.stop) {
        FOUNDRY_LOG_ERROR(kSoundPlaybackLogger, "The sound module %s lacks its functions; no sound plays.",
                          qUtf8Printable(file));
        return {};
    }
    return functions;
}

// Loaded once per module file, at its first sound; sounds play on the GUI thread only.
const SoundFunctions& Module()
{
    static QString loadedFile;
    static SoundFunctions loaded;
    const QString file = ModuleFile();
    if (file != loadedFile) {
        loadedFile = file;
        loaded = Load(file);
    }
    return loaded;
}

}  // namespace

const char* const CSoundPlayback::kModuleFileName = "CorvaneSound.so";

CSoundPlayback::~CSoundPlayback()
{
    Stop();
}

bool CSoundPlayback::Play(const QString& path)
{
    Stop();
    const SoundFunctions& module = Module();
    if (!module.start)
        return false;
    m_pSound = module.start(path.toUtf8().constData());
    m_pStop = module.stop;
    return m_pSound != nullptr;
}

void CSoundPlayback::Stop()
{
    if (!m_pSound)
        return;
    m_pStop(m_pSound);
    m_pSound = nullptr;
}

void CSoundPlayback::SetModulePath(const QString& path)
{
    ModulePath() = path;
}

}  // namespace Corvane
