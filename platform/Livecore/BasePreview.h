#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Avlink {
struct Sharp;
struct TemperatureData;
}  // namespace Avlink

namespace corvane {
class ICamera;
}

namespace Avlink {
class CSurfaceLink;
}  // namespace Avlink

namespace Livecore {

class CPreviewHub;
class CPreviewObserver;
class CPreviewSession;

// What a preview plays, taken from its camera when the camera is bound.
struct PreviewSource
{
    std::uint32_t uCameraID = 0xFFFFFFFF;
    std::string strCameraName;
    std::string strChannelGUID;
    std::int32_t iChannelNo = -1;
    // Compared with the device's; never logged.
    std::string strStreamKey;
    bool bCloud = false;
    std::string strDeviceSerial;
};

// A thermometry report of the picture: a thermal camera's block of each frame.
struct AdditionDataInfo
{
    std::int32_t iType = 0;
    const void* pData = nullptr;
    std::uint32_t uSize = 0;
};

// One live view: a stream of the bound source painted by a render thread of
// its own into the window given at the start. Commands may come from any
// thread; states reach the observers on the render thread. A command that
// fails answers false and leaves the reason as the last error
// (Foundry::Error, module 1, the codes of Livecore.h).
class CBasePreview
{
public:
    enum StreamType : std::int32_t
    {
        kMainStream = 0,
        kSubStream = 1,
        kCloudSubStream = 10,
        kCloudMainStream = 12,
        kNoStreamType = 100,  // no particular stream: the main one
    };

    // Runs on the render thread after each frame is painted, with the port,
    // a QPainter* on the picture in the window's pixels, and the user value.
    using DrawFun = void (*)(int port, void* painter, void* user);
    using ThermometricDataFun = void (*)(long port, AdditionDataInfo* info, void* user);

    virtual ~CBasePreview();
    CBasePreview(const CBasePreview&) = delete;
    CBasePreview& operator=(const CBasePreview&) = delete;

    // False for null or an observer registered already.
    bool RegisterObserver(CPreviewObserver* observer);
    // Returns once no call of the observer runs (at once when called from
    // inside its own call); no call follows. False when it was not registered.
    bool SyncUnregisterObserver(CPreviewObserver* observer);

    // Starts the stream of the bound source into the native window (a
    // widget's winId()). States follow on the render thread: 0 once the
    // stream's connect delay has passed, then 12; 8 when it cannot connect,
    // 7 while a lost stream reconnects and 6 when it is back; 13 for an
    // encrypted stream whose key does not match. False without a source or
    // window, or when the site refuses the call.
    bool StartPreview(void* nativeWindow, StreamType streamType);
    // Ends the stream: a recording is finished (3, 4), the sound closed (10)
    // and 1 told, all before it returns; no call of this stream follows. Waits
    // at most 5 s for the render thread (logged when it is stuck). False when
    // no preview runs.
    bool StopPreview();
    bool IsPreview() const;
    // Switches a running preview to another stream; 12 follows.
    bool SetStreamType(StreamType streamType);
    void SetDeviceIsVantix(bool vantix);

    // Writes the picture now shown (without the drawings) as a JPEG or BMP
    // file, as the client's configuration says, into its snapshot folder
    // under a new name; never over a file. False before the first picture.
    bool Snapshot();
    std::string GetLastSnapshotPath() const;
    // The client renamed the snapshot file.
    void SetLastSnapshotPath(const std::string& path);

    // Writes every picture into a new video file of the record folder (2
    // follows); StopRecord closes it (3, then 4 with the file's path). 5 and
    // false when the folder's disk is nearly full.
    bool StartRecord();
    bool StopRecord();
    bool IsRecord() const;

    bool OpenSound();
    bool CloseSound();
    bool IsOpenSound() const;

    // Shows or hides the picture (the window stays black).
    bool Display(bool show);
    // The stream's picture size; false before the first picture.
    bool GetPictureSize(unsigned int& width, unsigned int& height) const;

    // The part of the picture shown, as fractions of it; (0, 0, 0, 0) and
    // (1, 1, 0, 0) show the whole picture. False for fractions out of order or outside 0 to 1.
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    // The shapes painted over the picture; they replace the earlier ones.
    // Layer 0 lies in the rule space (352 x 288), layer kWindowPixelLayer in
    // the window's pixels.
    static constexpr int kWindowPixelLayer = 1;
    bool SetRegion(const std::vector<Avlink::Sharp>& shapes, int layer);
    // Null fn unregisters; once that returns no call of the old one runs.
    bool RegisterDrawFun(DrawFun fn, void* user);
    bool RefreshPlay();
    bool ClearAllBuffer();

    // The preview's play port while it runs, else -1.
    int GetPlayPort() const;
    // A thermal camera's block of every frame goes to fn on the render
    // thread; null fn unregisters, and once that returns no call of the old
    // one runs. False for another port than the running preview's.
    bool RegisterThermometricDataFun(int port, ThermometricDataFun fn, void* user);
    // The thermal camera's measuring regions painted over the picture; false
    // when no preview runs.
    bool OpenShowRegion();
    bool CloseShowRegion();
    // The temperature at a point (fractions x, y of a width x height
    // picture): false where the camera answers none.
    bool GetTemperatureData(Avlink::TemperatureData& data, int width, int height, float x, float y);
    bool SetFirePointInfo(int type, bool show);
    bool IsSupportFishEyeAndVantixFuc() const;
    // The cloud link of a running cloud preview; empty otherwise.
    std::string GetSkyletSession() const;

protected:
    CBasePreview();
    // What the next start plays; nullopt leaves nothing to play. A running
    // preview plays on what it started with.
    void SetSource(std::optional<PreviewSource> source);

private:
    // The running session, or null (the reason set as last error).
    std::shared_ptr<CPreviewSession> Running() const;

    const std::shared_ptr<CPreviewHub> m_hub;
    mutable std::mutex m_mutex;
    std::optional<PreviewSource> m_source;
    std::shared_ptr<CPreviewSession> m_session;
    std::string m_strLastSnapshotPath;
    bool m_bVantix = false;
};

// The preview of one camera of the client.
class CPreviewICamera : public CBasePreview
{
public:
    CPreviewICamera();

    // Binds the camera; null unbinds. The camera stays the caller's and is
    // read here only.
    void SetParam(corvane::ICamera* camera);
    corvane::ICamera* GetPreviewCamera() const;

private:
    std::atomic<corvane::ICamera*> m_pCamera{nullptr};
};

}  // namespace Livecore
