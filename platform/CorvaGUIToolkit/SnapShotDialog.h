#pragma once

#include <QString>

#include "CorvaGUIToolkit/BaseDialog.h"

class QLabel;

namespace CorvaGUIToolkit {

// Shows one picture file, scaled to the dialog keeping its shape; one viewer
// serves many pictures, each SetSnapFile replacing the last. A file that
// does not load leaves the picture empty and says so.
class CSnapShotDialog : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CSnapShotDialog(QWidget* parent = nullptr);

    void SetSnapFile(const QString& path);
    QString GetSnapFile() const { return m_strPath; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowPicture();

    QLabel* m_pPicture = nullptr;
    QString m_strPath;
    QPixmap m_pixPicture;
};

}  // namespace CorvaGUIToolkit
