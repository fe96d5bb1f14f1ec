#pragma once

#include <QDialog>
#include <QRect>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace CorvaGUIToolkit {

// A frameless dialog with a title bar of its own (title text, widgets the
// dialog adds, and a close button, hidden until asked for) above a set-up
// area into which the dialog builds its form. The title bar drags the window;
// the close button rejects. exec() consults CDialogScript first, so that
// tests can answer it.
class CBaseDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CBaseDialog(QWidget* parent = nullptr);

    // The widget a form is set up on (Ui::X::setupUi(GetSetUpUiWidget())).
    QWidget* GetSetUpUiWidget() const { return m_pSetUpUiWidget; }
    // Makes the widget the set-up area's whole content, reparented to it;
    // for dialogs whose content is a widget of its own rather than a form.
    void SetContentWnd(QWidget* content);

    // The title bar's text; also the window title, so the task bar names the dialog.
    void SetTitle(const QString& title);
    QString GetTitle() const;

    void SetCloseBtnVisible(bool visible);
    QPushButton* GetCloseBtn() const { return m_pCloseBtn; }
    // Puts the widget on the title bar, left of the close button and of the
    // widgets added before it.
    void AddTitleWidget(QWidget* widget);

    // Maximize() fills the available area of the dialog's screen, a fixed
    // size notwithstanding; showNormal() ends it. With the title's double
    // click enabled, a double click on the title bar switches between the
    // two, back to the geometry the dialog had before.
    void Maximize();
    bool IsMaximize() const;
    // Back to the place the dialog had before it was last maximised; a dialog
    // never maximised stays where it is.
    void MoveToNormalPlace();
    void SetTitleDoubleClickEnable(bool enable) { m_bTitleDoubleClick = enable; }

signals:
    // The dialog was maximised or brought back from it.
    void SignalWndSizeStatusChanged();

public slots:
    int exec() override;

protected:
    // The dialog's outer column: title bar, then set-up area.
    QVBoxLayout* GetFrameLayout() const { return m_pFrameLayout; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A dialog not placed by its caller or the operator is centred on the
    // window it is opened over, as that window is at this showing. Every
    // dialog is kept with its title bar and close button on the screen.
    void showEvent(QShowEvent* event) override;

private:
    void OnTitleDoubleClicked();

    QVBoxLayout* m_pFrameLayout = nullptr;
    QWidget* m_pTitleBar = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QPushButton* m_pCloseBtn = nullptr;
    QHBoxLayout* m_pTitleLayout = nullptr;
    QWidget* m_pSetUpUiWidget = nullptr;
    QPoint m_ptDragOffset;
    bool m_bDragging = false;
    bool m_bTitleDoubleClick = false;
    QRect m_rcNormal;
};

}  // namespace CorvaGUIToolkit
