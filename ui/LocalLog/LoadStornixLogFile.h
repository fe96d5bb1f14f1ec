#pragma once

#include <memory>

#include <QModelIndex>

#include "CorvaGUIToolkit/BaseDialog.h"

class CStornixLogModel;
class Ui_CLoadStornixLogFileUi;

// The recorder edition's log-file viewer: device-log XML backups in the
// recorder edition's table, each file's rows added in time order; a click
// on a row's operation opens its snapshot or plays its clip. A tool window.
class LoadStornixLogFile : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit LoadStornixLogFile(QWidget* parent);
    ~LoadStornixLogFile() override;

    void LoadRemoteLog(const QString& path);

signals:
    void SignalOver();

public slots:
    void OnComboBoxChanged(QString path);
    void OnClickAction(QModelIndex index);

protected:
    bool event(QEvent* event) override;

private:
    void ShowMissing(const QString& path);

    std::unique_ptr<Ui_CLoadStornixLogFileUi> m_pUi;
    CStornixLogModel* m_pModel = nullptr;
};
