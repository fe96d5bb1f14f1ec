#pragma once

// "Select Export Range": one row per block of 1000 results of a face search,
// each with a button that exports the block's result package.

#include <QModelIndex>
#include <QString>

#include <string>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "Featrix/PictureSearchDescriptions.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/DownloadThread.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/ExportPictureForm.h"

namespace corvane {
class ICamera;
struct LoginParam;
}  // namespace corvane

namespace CorvaGUIToolkit {
class CProgress;
}

namespace Corvane {

class CExportPicture : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    static constexpr int kRange = 1000;
    // 1: the package of the search by facial features.
    static constexpr int kByJson = 1;

    explicit CExportPicture(QWidget* parent);
    ~CExportPicture() override;

    // A null camera changes nothing.
    void SetParama(Featrix::FCRecognitionSearchDescriptionXML& xmlDescription,
                   Featrix::CaptureSearchDescription& jsonDescription, int total, const corvane::ICamera* camera,
                   int requestKind);
    void SetExportUI();

    static bool DownloadPicture(unsigned char*& data, unsigned int& length, corvane::LoginParam& login,
                                const std::string& url);
    static void FreeCapPicBuffer(unsigned char* data);

signals:
    void SetProgressChanged(float fPercent);

private slots:
    void OnCancelExport();
    void OnTableClicked(QModelIndex miIndex);
    void OnCancelDownloadPicture();
    void OnSearchFinished();

private:
    Ui_CExportPicture ui;
    Featrix::FCRecognitionSearchDescriptionXML m_fcSearchDescription{std::string()};
    Featrix::CaptureSearchDescription m_captureSearchDescription{std::string()};
    int m_iResultTotal = 0;
    const corvane::ICamera* m_pCamera = nullptr;
    QString m_strSavePath;
    DownloadThread m_downloadThread;
    CorvaGUIToolkit::CProgress* m_pProgress = nullptr;
    int m_iRequestKind = 0;
};

}  // namespace Corvane
