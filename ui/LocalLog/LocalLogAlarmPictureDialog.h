#pragma once

#include <string>

#include "CorvaGUIToolkit/BaseDialog.h"

class CAlarmPictureWnd;

namespace Corvane {

// "Alarm Picture": the one picture of a log page's alarm row, fetched and
// shown by the alarm panel's picture window inside.
class CLocalLogAlarmPictureDialog : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CLocalLogAlarmPictureDialog(QWidget* parent);

    void SetAlarmParameter(int iUserID, const std::string& strUrl, unsigned int uiChannel);

    // Callers set its picture-source type before handing over a picture.
    CAlarmPictureWnd* m_pAlarmPictureWnd = nullptr;
};

}  // namespace Corvane
