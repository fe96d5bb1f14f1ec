#pragma once

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QLabel;
class QLineEdit;

namespace CorvaGUIToolkit {

// Asks for a tag's name at a time shown read-only. Confirm hands both on with
// SignalSaveInput and accepts; an empty name is refused with a tool tip.
class CTagEditDialog : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CTagEditDialog(QWidget* parent = nullptr);

    void SetTagTime(const QString& time);
    void SetInputText(const QString& text);
    QString GetInputText() const;
    QLineEdit* GetInputEdit() const { return m_pNameEdit; }

signals:
    void SignalSaveInput(const QString& strTagTime, const QString& strTagName);

private slots:
    void OnConfirm();

private:
    QLabel* m_pTimeValue = nullptr;
    QLineEdit* m_pNameEdit = nullptr;
};

}  // namespace CorvaGUIToolkit
