#pragma once

#include <atomic>

#include <QModelIndex>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInTypes.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/ExportPictureForm.h"

namespace corvane {
class ICamera;
}

namespace Corvane {

class CFaceCheckInSearchManager;

// Cuts a check-in search's results into ranges of 1000; a range's download
// cell has the device build its record package, which is saved unchanged as
// an ".xls" file in a folder the operator picks.
class CFaceCheckInExportPicture : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    static constexpr int kRange = 1000;

    CFaceCheckInExportPicture(QWidget* parent, CFaceCheckInSearchManager* manager);
    ~CFaceCheckInExportPicture() override;

    void SetParama(SearchFaceCheckInInfo& info, int count, const corvane::ICamera* camera);
    void SetExportUI();
    // The pool task of one range.
    void WaitForDownLoad();
    // The file a range goes to: the time, and a number when that name is taken.
    static QString TargetPath(const QString& folder, const QDateTime& now);

private slots:
    void OnTableClicked(const QModelIndex& index);
    void OnCancelExport();
    void OnCancelDownload();

private:
    QString Outcome() const;

    Ui_CExportPicture m_ui;
    CFaceCheckInSearchManager* const m_pManager;
    int m_iCount = 0;
    SearchFaceCheckInInfo m_info;
    const corvane::ICamera* m_pCamera = nullptr;
    QString m_strPath;
    std::atomic<bool> m_bCancelled{false};
    bool m_bDownloaded = false;
    bool m_bDiskFull = false;
    bool m_bNoWriteRight = false;
};

}  // namespace Corvane
