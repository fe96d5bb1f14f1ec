#pragma once

// The console's small confirmation dialog in its dark blue look: a title, a
// message, Save and Cancel. Accepted exactly when Save is chosen.

#include <memory>

#include <QDialog>

class Ui_BlueWarnDlg;

namespace Corvane {

class BlueWarnDlg : public QDialog
{
    Q_OBJECT

public:
    explicit BlueWarnDlg(QWidget* parent = nullptr);
    ~BlueWarnDlg() override;

    void SetTitle(const QString& title);
    void SetContent(const QString& content);

private slots:
    void OnBtnOk();
    void OnBtnCancel();

private:
    std::unique_ptr<Ui_BlueWarnDlg> m_pUi;
};

}  // namespace Corvane
