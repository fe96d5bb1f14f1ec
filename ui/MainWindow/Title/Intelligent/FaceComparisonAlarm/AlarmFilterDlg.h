#pragma once

#include <QList>
#include <QPersistentModelIndex>
#include <QVector>

#include <memory>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

namespace Ui {
class AlarmFilterDlg;
}

namespace CorvaGUIToolkit {
class CSecondarySortFilterModel;
}

namespace Corvane {

class CAlarmFilterCameraModel;

// The face-comparison page's choice of cameras whose alarms it shows, and
// whether it shows failed comparisons. Only a confirmation changes the
// answers; cancelling or closing puts back the marks of the opening.
class CAlarmFilterDlg : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    // Every camera starts checked. The flag is kept for callers that pass it.
    explicit CAlarmFilterDlg(QWidget* parent = nullptr, bool bFlag = false);
    ~CAlarmFilterDlg() override;

    // The camera IDs taken at construction, at the last confirmation or by
    // SetFaceContrastCamAllDisplay(), without the cameras gone since and
    // with the cameras that came into the tree since.
    QVector<unsigned int> GetCheckedIDs() const;
    bool IsCameraShown(unsigned int cameraID) const;
    bool GetFaceContrastFailDisplay() const;
    // Checks every camera and takes the IDs again; the failure flag stays.
    void SetFaceContrastCamAllDisplay();
    // Remembers the marks to put back on cancel; call before showing.
    void AboutToShow();

    // The model under the tree; it announces cameras leaving the tree.
    CAlarmFilterCameraModel* GetCameraModel() const { return m_pCameraModel; }

public slots:
    // Escape and the title's close button end up here too.
    void reject() override;

private slots:
    void OnOKBtnClicked();
    void OnAbouttoClose();

private:
    void InitCameraTree();
    void CheckAllCameras();
    void TakeCheckedIDs();
    void RestoreSavedChecks();
    void OnCameraRemoved(unsigned int cameraID);
    void OnCheckedCameraInserted(const QModelIndex& row);

    std::unique_ptr<Ui::AlarmFilterDlg> ui;
    CAlarmFilterCameraModel* m_pCameraModel = nullptr;
    CorvaGUIToolkit::CSecondarySortFilterModel* m_pProxyModel = nullptr;
    // Persistent, so that rows added or removed while the dialog is open
    // do not shift the marks put back.
    QList<QPersistentModelIndex> m_listSavedChecks;
    QVector<unsigned int> m_vecCheckedIDs;
    bool m_bFaceContrastFailDisplay = false;
};

}  // namespace Corvane
