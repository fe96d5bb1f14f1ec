#pragma once

#include <QString>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QLabel;

namespace CorvaGUIToolkit {

// The page of a captured picture as it would be printed: the picture with
// the camera's name and the capture time under it. This form lays the page
// out for the operator to see; it has no printer to send it to.
class CPrintCaptureDialog : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CPrintCaptureDialog(QWidget* parent = nullptr);

    void SetName(const QString& name) { m_strName = name; }
    void SetPixmapPath(const QString& path) { m_strPixmapPath = path; }
    void SetTime(const QString& time) { m_strTime = time; }
    // Lays the page out from the name, picture and time set.
    void LoadPrint();

    QString GetName() const { return m_strName; }
    QString GetPixmapPath() const { return m_strPixmapPath; }
    QString GetTime() const { return m_strTime; }

private:
    QString m_strName;
    QString m_strPixmapPath;
    QString m_strTime;
    QLabel* m_pPicture = nullptr;
    QLabel* m_pCaption = nullptr;
};

}  // namespace CorvaGUIToolkit
