#pragma once

// Every capture of one frequently appeared person: ten face thumbnails a
// page on the right, the selected capture's background picture with the
// face marked, its time, camera and attributes on the left, and a face
// added to a device's library from its thumbnail. Pictures come from the
// device on the thread pool with the login of the device that holds them
// (sent to that device's host only); what a pool task fetched reaches the
// widgets on the GUI thread, and only while it is still what was asked.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QPixmap>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "Rewindcore/HFPDRecords.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/LoginParam.h"

namespace Ui {
class CHFPDSubPicture;
}
namespace corvane {
class IAbstractDevice;
class ICamera;
}  // namespace corvane
namespace Corvane {
class CAddToFaceLibDlg;
}

class CHFPDSubPicture : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    static constexpr unsigned kPicturesPerPage = 10;
    // Fetches one picture; any thread. The bytes, empty on failure.
    using Downloader = std::function<QByteArray(const corvane::LoginParam& login, const std::string& url)>;

    explicit CHFPDSubPicture(QWidget* parent);
    // Waits for the fetches still running; each is bounded in time.
    ~CHFPDSubPicture() override;

    void SetPictureData(std::vector<Rewindcore::SearchTaskHFPDDeatilData> records,
                        std::vector<corvane::ICamera*> cameras, corvane::ICamera* camera);
    void SetPictureData(std::vector<Rewindcore::SearchTaskHFPDDeatilData> records, std::string deviceGUID,
                        corvane::Device::DeviceCategory category, const corvane::IAbstractDevice* device);
    void InitUI();
    // Starts page 1, whose thumbnails arrive from the pool; false when
    // there is nothing to show.
    bool ShowUI();

    unsigned GetCurrentPage() const { return m_uCurrentPage; }
    // The search manager's download unless a test gives its own.
    void SetDownloader(Downloader download) { m_download = std::move(download); }

private slots:
    void OnChangePage(uint page);
    void OnAddFDLibClicked();
    void OnPictrueClicked(uint uLsh);

private:
    void LoadPage(unsigned page, bool selectFirst);
    void ShowPagePictures(const QList<QByteArray>& bytes, bool selectFirst);
    void ShowDetails(std::size_t index, const QByteArray& background);
    // None when the capture's camera is not found.
    std::optional<QString> CameraNameOf(const Rewindcore::SearchTaskHFPDDeatilData& record) const;
    QString AttributesOf(const Rewindcore::SearchTaskHFPDDeatilData& record) const;
    // Runs the fetches on the pool; done gets their bytes in order on the
    // GUI thread unless the dialog is gone.
    void Fetch(const std::vector<std::string>& urls, std::function<void(const QList<QByteArray>&)> done);

    std::unique_ptr<Ui::CHFPDSubPicture> ui;
    unsigned m_uCurrentPage = 1;
    std::vector<Rewindcore::SearchTaskHFPDDeatilData> m_vecRecords;
    std::vector<corvane::ICamera*> m_vecCameras;
    corvane::AbstractMarbDeviceStruct m_struDevice;
    corvane::LoginParam m_struLogin;
    std::string m_strDeviceGUID;
    corvane::Device::DeviceCategory m_eCategory = corvane::Device::UnknownCategory;
    QList<QPixmap> m_listPagePictures;
    // The bytes of each thumbnail of the current page, in page order.
    QList<QByteArray> m_listPagePictureData;
    Corvane::CAddToFaceLibDlg* m_pAddToFaceLibDlg = nullptr;
    Downloader m_download;
    // A fetch answers only while its number is still the last one asked.
    std::uint64_t m_uPageFetch = 0;
    std::uint64_t m_uDetailFetch = 0;
    QList<QFuture<QList<QByteArray>>> m_listRunning;
};
