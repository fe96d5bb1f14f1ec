// A local clip as the video player opens it (a frame file of the simulated
// site, whatever its name): checked, then played, stepped, sought and
// snapshotted on the library's driven clock.

#include "Avlink/PlayClock.h"
#include "Avlink/PlayLocalFile.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Avlink::PlayClock::SetDriven(true);
    const QString path = corvane_fuzz::PutInput(QStringLiteral("clip.mp4"), data, size);
    Avlink::CPlayLocalFile player;
    if (!player.StartPlay(path.toStdString(), nullptr, std::string()))
        return 0;
    Avlink::PlayClock::Advance(500);
    player.Frame();
    player.SetPlayPos(50);
    if (player.GetPlayPos() < 0 || player.GetPlayPos() > Avlink::CPlayLocalFile::kPosRange)
        corvane_fuzz::Fail(QStringLiteral("the position left the file"));
    if (player.GetPlayedTime() > player.GetRecordTime())
        corvane_fuzz::Fail(QStringLiteral("more was played than the file holds"));
    player.Snapshot((corvane_fuzz::ScratchDir() + QStringLiteral("/shot.jpg")).toStdString(), Avlink::kSnapshotJPEG);
    player.Normal();
    Avlink::PlayClock::Advance(100000);
    player.StopPlay();
    return 0;
}
