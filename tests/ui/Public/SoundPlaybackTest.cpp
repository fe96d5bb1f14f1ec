#include "ui/Public/SoundPlayback.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "Public/RecordingSound.h"
#include "support/BuildPaths.h"
#include "support/DataDirTest.h"
#include "support/LogCapture.h"
#include "ui/AlarmEvent/AlarmSoundPlayer.h"

namespace corvane::test {
namespace sound_playback_test {

using Corvane::CSoundPlayback;

class SoundPlaybackTest : public DataDirTest
{
protected:
    void TearDown() override
    {
        CSoundPlayback::SetModulePath(QString());
        DataDirTest::TearDown();
    }

    // A tenth of a second of silence, 8 kHz mono 16-bit PCM.
    QString WriteWave(const QString& name) const
    {
        const QString path = DataDir() + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        constexpr quint32 kSamples = 800;
        QDataStream out(&file);
        out.setByteOrder(QDataStream::LittleEndian);
        out.writeRawData("RIFF", 4);
        out << quint32(36 + 2 * kSamples);
        out.writeRawData("WAVEfmt ", 8);
        out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2) << quint16(16);
        out.writeRawData("data", 4);
        out << quint32(2 * kSamples);
        for (quint32 i = 0; i < kSamples; ++i)
            out << qint16(0);
        return path;
    }

    static QString ClientModule()
    {
        return QFileInfo(ClientExecutable()).dir().filePath(QString::fromLatin1(CSoundPlayback::kModuleFileName));
    }
};

TEST_F(SoundPlaybackTest, TheModuleBesideTheClientStartsAFileAndEndsIt)
{
    CSoundPlayback::SetModulePath(ClientModule());
    const QString wave = WriteWave(QStringLiteral("alarm.wav"));
    CSoundPlayback playback;
    EXPECT_FALSE(playback.IsPlaying());
    ASSERT_TRUE(playback.Play(wave));
    EXPECT_TRUE(playback.IsPlaying());
    ASSERT_TRUE(playback.Play(wave)) << "a second sound ends the first and plays";
    playback.Stop();
    EXPECT_FALSE(playback.IsPlaying());
    playback.Stop();
    EXPECT_FALSE(playback.IsPlaying()) << "stopping twice is harmless";
}

TEST_F(SoundPlaybackTest, WithoutAWorkingModuleNothingPlaysAndTheReasonIsLogged)
{
    const QString wave = WriteWave(QStringLiteral("alarm.wav"));
    const struct
    {
        const char* name;
        QString module;
        const char* logged;
    } cases[] = {
        {"no module there", DataDir() + QStringLiteral("CorvaneSound.so"), "cannot be loaded"},
        {"a file that is no library", wave, "cannot be loaded"},
        {"a library without the sound functions", UiTestPluginDir() + QStringLiteral("/TestLayoutComplete.so"),
         "lacks its functions"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        CSoundPlayback::SetModulePath(c.module);
        CSoundPlayback playback;
        EXPECT_FALSE(playback.Play(wave)) << c.name;
        EXPECT_FALSE(playback.IsPlaying()) << c.name;
        playback.Stop();
        EXPECT_TRUE(log.Contains(c.logged)) << c.name << ": " << log.Text();
        EXPECT_TRUE(log.Contains("no sound plays")) << c.name;
    }
}

TEST_F(SoundPlaybackTest, AnAlarmSoundIsAskedOfTheModuleOnlyForAFileThatHoldsSomething)
{
    RecordingSound sound;
    const QString first = WriteWave(QStringLiteral("first.wav"));
    const QString second = WriteWave(QStringLiteral("second.wav"));
    QFile(DataDir() + QStringLiteral("empty.wav")).open(QIODevice::WriteOnly);
    Corvane::CAlarmSoundPlayer player;
    const struct
    {
        const char* name;
        QString path;
        QStringList asked;
    } cases[] = {
        {"a file", first, {QStringLiteral("start ") + first}},
        {"another file ends the first", second, {QStringLiteral("stop ") + first, QStringLiteral("start ") + second}},
        {"no file named ends the sound", QString(), {QStringLiteral("stop ") + second}},
        {"an empty file", DataDir() + QStringLiteral("empty.wav"), {}},
        {"a missing file", DataDir() + QStringLiteral("gone.wav"), {}},
    };
    QStringList expected;
    for (const auto& c : cases) {
        player.Play(c.path);
        expected << c.asked;
        EXPECT_EQ(sound.Journal(), expected) << c.name;
    }
    player.Play(first);
    player.Stop();
    EXPECT_EQ(sound.Journal().mid(expected.size()),
              (QStringList{QStringLiteral("start ") + first, QStringLiteral("stop ") + first}));
}

}  // namespace sound_playback_test
}  // namespace corvane::test
