#pragma once

// The road-traffic report page: one camera, a picture type, a time range and
// a plate give the vehicle captures the camera's device holds, one row per
// capture; a row opens its pictures in the viewer, ticked rows are saved.

#include <atomic>
#include <memory>

#include <QFrame>
#include <QModelIndex>
#include <QString>
#include <QStringList>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "libFoundry/Error.h"

class Ui_RoadTrafficUi;

namespace Dataloom {
class CEncodeLogicModel;
}

namespace Corvane {

struct RoadTrafficDataStruct;
namespace RoadTrafficPictures {
struct PictureEntry;
}

class CRoadTrafficDlg : public QFrame
{
    Q_OBJECT

public:
    explicit CRoadTrafficDlg(QWidget* parent = nullptr);
    ~CRoadTrafficDlg() override;

    // The province text of a device province code; empty for any other code.
    static QString GetProvinceNameByType(int code);
    // The vehicle-type text of a capture's vehicle-type byte; empty when unknown.
    static QString GetVehicleType(int type);

private slots:
    void OnBtnSearch();
    void OnBtnDownload();
    void OnCancelDownload();
    void OnClickAction(QModelIndex miIndex, CorvaGUIToolkit::CItemDataRole enumType);

private:
    void InitUiParam();
    void ShowRoadTraffic();
    // The picture lists of the ticked rows, top to bottom.
    QStringList TickedPictureLists() const;
    // The download loop, on a pool worker; the lists were taken on the GUI thread.
    void WaitForDownLoad(const QStringList& lstPictureLists, unsigned int uiLoginID);
    bool ProcessOneDownloadFile(unsigned int uiLoginID, const QString& strFolder,
                                const RoadTrafficPictures::PictureEntry& entry);

    std::unique_ptr<Ui_RoadTrafficUi> m_pUi;
    Dataloom::CEncodeLogicModel* m_pCameraModel = nullptr;
    std::unique_ptr<RoadTrafficDataStruct> m_pRoadTrafficData;

    // Written by the download worker, read on the GUI thread once it has ended.
    QString m_strDownloadPath;
    std::atomic<bool> m_bDownloadSucceeded{false};
    std::atomic<bool> m_bCancelDownload{false};
    Foundry::Error::_ErrorCode m_struDownloadError;
};

}  // namespace Corvane
