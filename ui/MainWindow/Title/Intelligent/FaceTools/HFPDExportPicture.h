#pragma once

// Cuts a frequent-person task's results into ranges of 1000; a range's
// download cell has the device build the range's package, which the export
// thread saves unchanged as an ".xls" file in a folder the operator picks.
#include <string>

#include <QModelIndex>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDDownloadThread.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/ExportPictureForm.h"

namespace CorvaGUIToolkit {
class CProgress;
}

namespace corvane {
class IAbstractDevice;
class ICamera;
}  // namespace corvane

class CHFPDExportPicture : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    static constexpr int kRange = 1000;

    explicit CHFPDExportPicture(QWidget* parent);
    ~CHFPDExportPicture() override;

    // Ignored without camera and device: a search task names its camera, a
    // collision task its device.
    void SetParama(std::string taskID, int total, const corvane::ICamera* camera,
                   const corvane::IAbstractDevice* device);
    void SetExportUI();
    // The results a table row exports.
    Rewindcore::HFPDSearchTask SliceOfRow(int row) const;
    Corvane::CHFPDDownloadThread& DownloadThread() { return m_thread; }

signals:
    void SetProgressChanged(float fPercent);

private slots:
    void OnCancelExport();
    void OnTableClicked(QModelIndex miIndex);
    void OnCancelDownloadPicture();
    void OnSearchFinished();

private:
    Corvane::Ui_CExportPicture m_ui;
    std::string m_strTaskID;
    int m_iTotal = 0;
    const corvane::ICamera* m_pCamera = nullptr;
    const corvane::IAbstractDevice* m_pDevice = nullptr;
    QString m_strPath;
    Corvane::CHFPDDownloadThread m_thread;
    CorvaGUIToolkit::CProgress* m_pProgress = nullptr;
};
