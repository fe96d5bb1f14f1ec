#pragma once

#include <memory>

#include <QString>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class Ui_CLoadLocalLogDialogUi;

namespace Corvane {

// The modal chooser of an exported alarm-log file: one path box whose
// browser takes an existing file; it keeps the last path chosen in it and
// will not close without one.
class CLoadLocalLogDialog : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CLoadLocalLogDialog(QWidget* parent);
    ~CLoadLocalLogDialog() override;

    // Read once exec() has given 1.
    QString GetFilePath() const { return m_strLogFilePath; }

private slots:
    void OnComboBoxChanged(QString strText);
    void ClickedOKBtn();

private:
    std::unique_ptr<Ui_CLoadLocalLogDialogUi> m_pUi;
    QString m_strLogFilePath;
};

}  // namespace Corvane
