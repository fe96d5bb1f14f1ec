#pragma once

#include <QRegExp>

#include "CorvaGUIToolkit/LineEdit.h"

namespace CorvaGUIToolkit {

// The line edit that the forms give a validator (CRegExpValidator,
// CIntValidator); a class of its own so that the style sheet can mark such fields.
class CValidateLineEdit : public CLineEdit
{
    Q_OBJECT

public:
    explicit CValidateLineEdit(QWidget* parent = nullptr);

    // Refuses every edit that would put a character the pattern matches into
    // the text and tells the user why with the message under the field;
    // replaces the validator the field had.
    void SetRegExp(const QRegExp& refused, const QString& message);

private:
    QMetaObject::Connection m_refusalTip;
};

}  // namespace CorvaGUIToolkit
