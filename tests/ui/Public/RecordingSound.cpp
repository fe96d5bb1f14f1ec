#include "RecordingSound.h"

#include <string>
#include <vector>

#include <QLibrary>

#include "support/BuildPaths.h"
#include "ui/Public/SoundPlayback.h"

namespace corvane::test {

namespace {

const std::vector<std::string>& ModuleJournal()
{
    using JournalFunction = std::vector<std::string>*();
    static auto* const journal =
        reinterpret_cast<JournalFunction*>(QLibrary::resolve(RecordingSound::ModulePath(), "CorvaneSoundJournal"));
    static const std::vector<std::string> none;
    return journal ? *journal() : none;
}

}  // namespace

RecordingSound::RecordingSound() : m_start(ModuleJournal().size())
{
    Corvane::CSoundPlayback::SetModulePath(ModulePath());
}

RecordingSound::~RecordingSound()
{
    Corvane::CSoundPlayback::SetModulePath(QString());
}

QStringList RecordingSound::Journal() const
{
    QStringList lines;
    const std::vector<std::string>& journal = ModuleJournal();
    for (std::size_t i = m_start; i < journal.size(); ++i)
        lines << QString::fromStdString(journal[i]);
    return lines;
}

QString RecordingSound::ModulePath()
{
    return UiTestPluginDir() + QStringLiteral("/RecordingSound.so");
}

}  // namespace corvane::test
