#pragma once

#include <QFrame>

class QLabel;

namespace CorvaGUIToolkit {

// A passing notice at the lower right of the screen: it takes no focus, closes
// itself after its shown time or when clicked, and deletes itself. Notices still
// shown stack upwards.
class CInformationDlg : public QFrame
{
    Q_OBJECT

public:
    // Shows text on the screen of parent (the primary screen without one); the
    // notice is a window of its own, so it outlives parent. With isPath the text
    // is a file path: shortened in the middle to fit, whole in the tool tip.
    // The last two flags change nothing in this toolkit; callers pass false.
    static CInformationDlg* ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent = nullptr,
                                                               bool isPath = false, bool reserved1 = false,
                                                               bool reserved2 = false);

    QString GetText() const { return m_strText; }

    // How long the notices shown from now on stay; 0 or less keeps each until
    // it is clicked. A few seconds unless set. GUI thread.
    static void SetShownTime(int milliseconds);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    CInformationDlg(const QString& text, bool isPath);
    void PlaceOnScreenOf(const QWidget* parent);

    QString m_strText;
    QLabel* m_pTextLabel = nullptr;
};

}  // namespace CorvaGUIToolkit
