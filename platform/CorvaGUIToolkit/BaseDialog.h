#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace CorvaGUIToolkit {

// A frameless dialog with a title bar of its own (title text and a close
// button, hidden until asked for) above a set-up area into which the dialog
// builds its form. The title bar drags the window; the close button rejects.
// exec() consults CDialogScript first, so that tests can answer it.
class CBaseDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CBaseDialog(QWidget* parent = nullptr);

    // The widget a form is set up on (Ui::X::setupUi(GetSetUpUiWidget())).
    QWidget* GetSetUpUiWidget() const { return m_pSetUpUiWidget; }

    // The title bar's text; also the window title, so the task bar names the dialog.
    void SetTitle(const QString& title);
    QString GetTitle() const;

    void SetCloseBtnVisible(bool visible);
    QPushButton* GetCloseBtn() const { return m_pCloseBtn; }

public slots:
    int exec() override;

protected:
    // The dialog's outer column: title bar, then set-up area.
    QVBoxLayout* GetFrameLayout() const { return m_pFrameLayout; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A dialog placed by hand, or larger than a small screen, is kept with
    // its title bar and close button on the screen.
    void showEvent(QShowEvent* event) override;

private:
    QVBoxLayout* m_pFrameLayout = nullptr;
    QWidget* m_pTitleBar = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QPushButton* m_pCloseBtn = nullptr;
    QWidget* m_pSetUpUiWidget = nullptr;
    QPoint m_ptDragOffset;
    bool m_bDragging = false;
};

}  // namespace CorvaGUIToolkit
