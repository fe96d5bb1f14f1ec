#pragma once

#include <memory>

#include <QString>
#include <QVector>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

namespace Ui {
class MutiPrintClassUi;
}

// One captured picture to print.
struct SNAPSHOTFILE
{
    QString cameraName;
    QString captureTime;  // "yyyy-MM-dd hh:mm:ss" as the picture browser writes it
    QString filePath;
};

// "Print Capture": the chosen pictures laid out as a printable table, one
// block of capture time, camera name, description and picture each. The user
// may type a description for each picture and nothing else.
class CMutiPrintDialog : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CMutiPrintDialog(QWidget* parent = nullptr);
    ~CMutiPrintDialog() override;

    // Takes the pictures; LoadPrint lays them out.
    void SetSnapShotFiles(const QVector<SNAPSHOTFILE>& files);
    void LoadPrint();

private slots:
    void OnCursorPositionChanged();
    void OnPreview();

private:
    QString HeaderText() const;

    std::unique_ptr<Ui::MutiPrintClassUi> m_pUi;
    QVector<SNAPSHOTFILE> m_snapShotFiles;
};
