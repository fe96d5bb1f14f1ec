#pragma once

#include <QFrame>

class QLabel;

namespace Dataloom {

// A small frameless notice that stays above the other windows without taking
// the focus. It closes itself after its display time unless it waits for a
// click; a click closes it at once. It deletes itself when closed.
class CInformationNotice : public QFrame
{
    Q_OBJECT

public:
    static const char* const kObjectName;

    // A warning notice carries the dynamic property "warning" for the style sheet.
    CInformationNotice(const QString& text, bool warning);

    QString GetText() const;
    // Shows the notice; displayTimeMs 0 or less keeps it until it is clicked.
    void ShowFor(int displayTimeMs);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_strText;
    QLabel* m_pLblText;
};

}  // namespace Dataloom
