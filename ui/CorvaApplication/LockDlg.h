#pragma once

#include <memory>

#include <QDialog>

namespace Ui {
class CLockDlgUi;
}

// The notice the title bar's lock button shows while the client is locked.
// Building it locks the client; it cannot be closed or escaped, and closes
// only once its button's unlock window has taken valid credentials.
class CLockDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CLockDlg(QWidget* parent = nullptr);
    ~CLockDlg() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void OnUnLock();

private:
    std::unique_ptr<Ui::CLockDlgUi> m_pUi;
};
