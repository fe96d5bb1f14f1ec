#pragma once

#include <QPoint>
#include <QString>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QGridLayout;
class QLabel;

namespace CorvaGUIToolkit {
class CComboBox;
class CValidateLineEdit;
}  // namespace CorvaGUIToolkit

class Ui_CInputPresetInfoClass
{
public:
    QGridLayout* gridLayout_2;
    QGridLayout* gridLayout;
    QLabel* labelName;
    CorvaGUIToolkit::CValidateLineEdit* m_pEditName;
    QLabel* m_pPresetlabel;
    CorvaGUIToolkit::CComboBox* m_pPresetComboBox;

    void setupUi(QWidget* CInputPresetInfoClass);
    void retranslateUi(QWidget* CInputPresetInfoClass);
};

// Asks for a preset's name, or (number mode) for a preset number from 1 to
// 256. Confirming tells ClickedOKSig and leaves the dialog open: the panel
// closes it once it has handled the answer.
class CInputPresetInfoDlg : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    static constexpr unsigned int kDefaultNameLength = 64;

    CInputPresetInfoDlg(QWidget* parent, bool bNumberMode);
    ~CInputPresetInfoDlg() override;

    void SetNameValidator(unsigned int length);
    virtual void SetName(QString name);
    QString GetName() const;
    Ui_CInputPresetInfoClass* Form() const { return m_pUi; }

signals:
    void ClickedOKSig(QString strPresetName, int iPresert, QPoint Editpoint);

public slots:
    void ClickedOKBtn();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Ui_CInputPresetInfoClass* m_pUi = nullptr;
};
