#pragma once

#include <memory>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QValidator;

namespace Ui {
class CInputInfoClass;
}

namespace Corvane {

// Asks for one name: to rename a resource or group (preset with its current
// name) or to name a new group. An empty name keeps the dialog open; an
// unchanged one closes it as rejected, so the caller has nothing to do.
// Return, Enter and Select work as the OK button.
class CInputInfoDlg : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CInputInfoDlg(QWidget* parent = nullptr);
    ~CInputInfoDlg() override;

    void SetLabelName(const QString& name);
    // The name typed, without blanks around it.
    QString GetText() const;
    // Shows the name and keeps it as the one that counts as unchanged.
    void SetText(const QString& text);
    // Null is ignored: the line keeps its validator.
    void SetValidator(const QValidator* validator);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OnOKBtnClicked();

private:
    std::unique_ptr<Ui::CInputInfoClass> m_pUi;
    QString m_strPresetText;
};

}  // namespace Corvane
