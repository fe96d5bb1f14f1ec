#pragma once

// The picture searches of the playback library (faces, human bodies,
// vehicles, behaviour events, face libraries) behind the search controller
// base, so that picture pages get the same searching flag and signals as the
// record-file searches. A refused start emits its start and failed signals
// only and shows nothing: the picture pages report it themselves.

#include <memory>
#include <type_traits>
#include <vector>

#include "CorvaPlayWindow/controller/Playback/SearchFileController.h"
#include "Rewindcore/PictureSearchFiles.h"

namespace CorvaPlayWindow {

// Owns one library search object; its subclasses add the operations of one
// picture kind.
class CBaseSearchPlaybackFileController : public CAbstractSearchFileController
{
    Q_OBJECT

public:
    // Unregisters from the search object and deletes it; does not Clear.
    ~CBaseSearchPlaybackFileController() override;

    void Interrupt() override;
    void ClearFiles() override;
    bool GetFiles(std::vector<Rewindcore::CPlaybackFile*>& files) override;
    // Interrupt, then the results go; the remembered camera stays.
    void Clear() override;
    // Pictures take no room in a playback sense: always 0.
    std::uint64_t CalculateTotalSizeByTime(std::time_t begin, std::time_t end) override;
    QString GetSearchFailedUiInfo() override;

    // The number of matches of the search that ended last (the page sizes
    // its pager with it); 0 before one ended.
    unsigned int GetMatchCount() const;

protected:
    template <class Search>
    CBaseSearchPlaybackFileController(std::unique_ptr<Search> search, QObject* parent)
        : CAbstractSearchFileController(parent), m_relay(*this), m_pSearchFile(std::move(search))
    {
        static_assert(std::is_base_of_v<Rewindcore::CPictureSearchFile, Search>);
        m_pSearchFile->RegisterObserver(&m_relay);
    }

    template <class Search>
    Search& SearchAs() const
    {
        return static_cast<Search&>(*m_pSearchFile);
    }

    // A start the library answered: refused, it emits start and failed.
    bool BeginPictureSearch(bool bAccepted);

private:
    // What the library calls in place of the controller. The controller's
    // type changes while its subclasses are destroyed, before this base can
    // unregister; the relay's stays the same until then.
    class CNoticeRelay final : public Rewindcore::CSearchObserver
    {
    public:
        explicit CNoticeRelay(CAbstractSearchFileController& owner) : m_owner(owner) {}
        void UpdateSearchState(const Param& param) override
        {
            m_owner.CAbstractSearchFileController::UpdateSearchState(param);
        }

    private:
        CAbstractSearchFileController& m_owner;
    };

    CNoticeRelay m_relay;
    // A picture search; deleted through the library's public base.
    const std::unique_ptr<Rewindcore::CBaseSearchFile> m_pSearchFile;
};

class CSearchVehicleImageFileController : public CBaseSearchPlaybackFileController
{
    Q_OBJECT

public:
    explicit CSearchVehicleImageFileController(QObject* parent = nullptr);

    bool SearchVehicleImages(const corvane::ICamera* pCamera, const Rewindcore::SearchVehicleImageParam& param);
    bool SearchVehicleImagesByIndex(const corvane::ICamera* pCamera, unsigned int first, unsigned int last);
    std::vector<Rewindcore::VehiclePictureInfo> GetAllSubVehicles(unsigned int first, unsigned int last) const;
    const corvane::ICamera* GetCamera() const { return m_pCamera; }

private:
    Rewindcore::CSearchVehicleImageFile& Search() const;

    const corvane::ICamera* m_pCamera = nullptr;
};

class CSearchBehaviorImageFileController : public CBaseSearchPlaybackFileController
{
    Q_OBJECT

public:
    explicit CSearchBehaviorImageFileController(QObject* parent = nullptr);

    bool SearchBehaviorImages(const corvane::ICamera* pCamera, const Rewindcore::SearchBehaviorImageParam& param);
    bool SearchBehaviorImagesByIndex(const corvane::ICamera* pCamera, unsigned int first, unsigned int last);
    std::vector<Rewindcore::BehaviorPictureInfo> GetAllSubBehaviors(unsigned int first, unsigned int last) const;
    const corvane::ICamera* GetCamera() const { return m_pCamera; }

private:
    Rewindcore::CSearchBehaviorImageFile& Search() const;

    const corvane::ICamera* m_pCamera = nullptr;
};

class CSearchFaceImageFileController : public CBaseSearchPlaybackFileController
{
    Q_OBJECT

public:
    explicit CSearchFaceImageFileController(QObject* parent = nullptr);

    bool SearchFaceImagesBySubImage(const corvane::ICamera* pCamera, const Rewindcore::SearchFaceImageParam& param);
    bool SearchFaceImagesByFeature(const corvane::ICamera* pCamera,
                                   const Rewindcore::SearchFaceImageByFeatureParam& param);
    bool SearchFaceImagseByIndex(const corvane::ICamera* pCamera, unsigned int first, unsigned int last);
    bool GetFaceImagesByLocalImage(const corvane::ICamera* pCamera, std::vector<Rewindcore::FaceImageInfo>& faces,
                                   const Rewindcore::ImageParam& image);
    std::vector<Rewindcore::FacePictureInfo> GetAllSubFaces(unsigned int first, unsigned int last) const;
    const corvane::ICamera* GetCamera() const { return m_pCamera; }

private:
    Rewindcore::CSearchFaceImageFile& Search() const;

    const corvane::ICamera* m_pCamera = nullptr;
};

class CSearchFaceImageFileByQVIXController : public CBaseSearchPlaybackFileController
{
    Q_OBJECT

public:
    explicit CSearchFaceImageFileByQVIXController(QObject* parent = nullptr);

    // Remembers the first camera of the list (none for an empty list).
    bool SearchFaceImagesBySubImageByQVIX(std::vector<corvane::ICamera*> cameras,
                                          Featrix::FCRecognitionSearchDescriptionXML& description);
    // The device's analysis of a local picture: it has ended when the call
    // returns, so the searching flag stays down; emits nothing.
    bool GetFaceImagesByLocalImageByQVIX(Rewindcore::FCSubImageInfo& info, const corvane::ICamera* pCamera, char* data,
                                         unsigned int length);
    std::vector<Rewindcore::FCImageInfo> GetAllSubFaces(unsigned int first, unsigned int last) const;
    const corvane::ICamera* GetCamera() const { return m_pCamera; }

private:
    Rewindcore::CSearchFaceImageFileByQVIX& Search() const;

    const corvane::ICamera* m_pCamera = nullptr;
};

class CSearchHumanImageFileController : public CBaseSearchPlaybackFileController
{
    Q_OBJECT

public:
    explicit CSearchHumanImageFileController(QObject* parent = nullptr);

    bool SearchHumanImages(std::vector<corvane::ICamera*> cameras,
                           Featrix::HumanRecognitionSearchDescriptionXML& description);
    std::vector<Rewindcore::HumanImageInfo> GetAllSubHumans(unsigned int first, unsigned int last) const;

private:
    Rewindcore::CSearchFaceHumanFile& Search() const;
};

class CSearchVehicleImageFileByQVIXController : public CBaseSearchPlaybackFileController
{
    Q_OBJECT

public:
    explicit CSearchVehicleImageFileByQVIXController(QObject* parent = nullptr);

    bool SearchVehicleQVIXImages(std::vector<corvane::ICamera*> cameras,
                                 Featrix::VehicleRecognitionSearchDescriptionXML& description);
    std::vector<Rewindcore::VehicleQVIXImageInfo> GetAllSubVehicleQVIX(unsigned int first, unsigned int last) const;

private:
    Rewindcore::CSearchVehicleQVIXFile& Search() const;
};

class CSearchFaceLibImageFileController : public CBaseSearchPlaybackFileController
{
    Q_OBJECT

public:
    explicit CSearchFaceLibImageFileController(QObject* parent = nullptr);

    bool SearchFaceLibImages(const corvane::ICamera* pCamera, Featrix::FaceDataSearchCond& condition);
    // Every record found: a face library is shown whole.
    std::vector<Rewindcore::FaceLibImageInfo> GetAllSubFaceLibImages() const;

private:
    Rewindcore::CSearchFaceLibFile& Search() const;
};

class CSearchFaceImageFileByJsonController : public CBaseSearchPlaybackFileController
{
    Q_OBJECT

public:
    explicit CSearchFaceImageFileByJsonController(QObject* parent = nullptr);

    bool SearchFaceImagesByJson(std::vector<corvane::ICamera*> cameras, Featrix::CaptureSearchDescription& description);
    std::vector<Rewindcore::FCImageInfo> GetAllSubFaceImagesByJson(unsigned int first, unsigned int last) const;

private:
    Rewindcore::CSearchFaceImageFileByJson& Search() const;
};

}  // namespace CorvaPlayWindow
