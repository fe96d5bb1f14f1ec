#pragma once

#include <QPixmap>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QLabel;

namespace CorvaGUIToolkit {

// The toolkit's message and question boxes: a picture, the text, and OK (plus
// Cancel for a question). Modal; answered through CDialogScript in tests.
class CWarningDlg : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    // A question box has Cancel as well. An empty pixmap gives the standard
    // information (or question) picture. The text is shown as plain text.
    CWarningDlg(const QString& title, const QString& text, const QPixmap& pixmap, bool question,
                QWidget* parent = nullptr);

    QString GetText() const;

    // Shows a message and waits for OK; the dialog's result (1 after OK).
    static int ShowMessageInfo(const QString& title, const QString& text, QWidget* parent = nullptr,
                               const QPixmap& pixmap = QPixmap());
    // Asks a question: 1 when the user agreed (OK), 0 otherwise (Cancel, close, Escape).
    static int CheckMessageInfo(const QString& title, const QString& text, QWidget* parent = nullptr,
                                const QPixmap& pixmap = QPixmap());

private:
    QLabel* m_pTextLabel = nullptr;
};

}  // namespace CorvaGUIToolkit
