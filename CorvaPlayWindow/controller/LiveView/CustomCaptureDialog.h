#pragma once

// The dialog in which the operator names a snapshot just taken: the picture
// file is renamed within its own folder on confirm and deleted on cancel.
#include <memory>

#include <QString>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QKeyEvent;
class QValidator;
class Ui_CCustomCaptureDialog;

namespace CorvaPlayWindow {

class CCustomCaptureDialog : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    static constexpr int kMaxNameBytes = 64;

    explicit CCustomCaptureDialog(QWidget* parent);
    ~CCustomCaptureDialog() override;

    void SetLabelName(const QString& strName);
    // The trimmed text of the name field.
    QString GetText() const;
    void SetText(const QString& strText);
    // A null validator is ignored.
    void SetValidator(const QValidator* pValidator);
    void SetSnapShotFileInfo(const QString& strPath, const QString& strFileName);
    // The snapshot at strPath offered for naming: its file name in the name
    // field, which takes at most kMaxNameBytes.
    void SetSnapshotToName(const QString& strPath);
    // The snapshot's path; after a confirm that renamed it, the new path.
    QString GetNewPath() const { return m_strSnapshotPath; }

public slots:
    void OnOKBtnClicked();
    void OnCancelBtnClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The name with the snapshot extension; empty with a tooltip shown when
    // the name cannot be used.
    QString CheckedFileName();
    void ShowTip(const QString& strText);

    std::unique_ptr<Ui_CCustomCaptureDialog> m_pUi;
    QString m_strSnapshotPath;
    QString m_strSnapshotFileName;
};

}  // namespace CorvaPlayWindow
