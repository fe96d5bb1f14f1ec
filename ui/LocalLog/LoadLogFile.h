#pragma once

#include <memory>
#include <vector>

#include <QList>
#include <QStringList>
#include <QVector>

#include "CorvaGUIToolkit/BaseDialog.h"

class Ui_CLoadLogFileUi;

namespace CorvaGUIToolkit {
class CTreeViewItem;
class CTreeViewModel;
}  // namespace CorvaGUIToolkit

namespace Corvane {

class CClientMoreWidget;
class CServerMoreWidget;

// "Open Log File": a client-log or device-log backup, XML or CSV, chosen or
// dropped, read on the thread pool behind a wait and browsed in the paged
// table of its kind with the log pages' filters. Each dropped file loads in
// turn. It opens as a tool window: a popup would grab the input.
class LoadLogFile : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    enum CSVLogType
    {
        ClientCSV = 0,
        DeviceCSV = 1,
    };

    explicit LoadLogFile(QWidget* parent);
    ~LoadLogFile() override;

    void LoadLocalLog(const QString& path);
    void LoadRemoteLog(const QString& path);
    // On a pool thread: read m_strFilePath into m_listItems.
    void WaitForLoadLocalLog();
    void WaitForLoadRemoteLog();

protected:
    bool event(QEvent* event) override;

private slots:
    void OnComboBoxChanged(QString path);
    void OnClientMoreBtnClicked();
    void OnDeviceMoreBtnClicked();
    void OnClientFilterWithKeyWords();
    void OnDeviceFilterWithKeyWords();
    void OnClientClearFilter();
    void OnDeviceClearFilter();

private:
    void InitModels();
    void PraseCSVLog(CSVLogType kind);
    void PraseLocalXMLLog();
    void PraseRemoteXMLLog();
    // Runs the read on the thread pool while the wait dialog shows.
    void WaitRun(void (LoadLogFile::*read)());
    void ShowMismatch(const QString& text);

    std::unique_ptr<Ui_CLoadLogFileUi> m_pUi;
    CorvaGUIToolkit::CTreeViewModel* m_pClientModel = nullptr;
    CorvaGUIToolkit::CTreeViewModel* m_pDeviceModel = nullptr;
    std::shared_ptr<CClientMoreWidget> m_pClientMoreWidget;
    std::shared_ptr<CServerMoreWidget> m_pServerMoreWidget;
    QVector<QStringList> m_vecCSVRows;
    QList<CorvaGUIToolkit::CTreeViewItem*> m_listItems;
    QString m_strFilePath;
    bool m_bHideDeviceDetail = false;
};

}  // namespace Corvane
