#pragma once

#include <memory>

#include <QWidget>

namespace Ui {
class CAutoBackupWidget;
}

namespace Corvane {

// The automatic-backup settings form: enable, weekdays, time of day and the
// target folder of the stored settings. It keeps nothing but its controls:
// InitData reads the stored record, OnApply checks the folder and stores it.
// Shown by the auto-backup dialog and as a step of the door-access guide. GUI thread.
class CAutoBackupWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CAutoBackupWidget(QWidget* parent);
    ~CAutoBackupWidget() override;

    void InitData();
    // Not called by the client; the constructor makes the same connection.
    void InitUI();
    // Shows the tool tip of the first fault and answers false. A backup that
    // is on needs a day; on or off, the folder must be absolute and one
    // backups can be written to.
    bool CheckValid();
    // Bit 0 Monday ... bit 6 Sunday.
    int GetWeekday() const;
    // Bits above Sunday are ignored.
    void SetWeekday(int mask);

signals:
    void SignalAccept();

public slots:
    // False, storing nothing, while CheckValid fails.
    bool OnApply();

private slots:
    void OnEnableChanged();

private:
    bool RefusePath(const QString& text);

    std::unique_ptr<Ui::CAutoBackupWidget> m_pUi;
};

}  // namespace Corvane
