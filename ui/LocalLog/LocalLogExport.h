#pragma once

#include <memory>
#include <vector>

#include <QFrame>
#include <QList>
#include <QModelIndex>
#include <QPointer>

class Ui_CLocalLogExportClass;

namespace CorvaGUIToolkit {
class CTreeViewItem;
class CTreeViewModel;
}  // namespace CorvaGUIToolkit

namespace Corvane {

class CFcLogSearchObject;

// The frame of the alarm-log tool. Search mode searches the local alarm log
// for face alarms with their thumbnails and exports them with their pictures;
// open mode reads such an export back, and the same conditions filter its
// rows. In both, a click on a picture opens the alarm's picture window.
class CLocalLogExport : public QFrame
{
    Q_OBJECT

public:
    CLocalLogExport(QWidget* parent, bool bExport);
    ~CLocalLogExport() override;

    bool IsExport() const { return m_bExport; }
    CFcLogSearchObject* GetSearchObject() const;
    // The folder of the file opened last, ending in a separator.
    QString GetLocalLogPicFolderPath() const;
    // Reads the opened file into the row list; on a pool thread.
    void WaitForLoadLocalLog();

signals:
    void SignalStopChase();

public slots:
    void on_pSearchBtn_clicked();
    void OnAdvancedClicked();
    void OnResetBtnClicked();
    void OnExportAllBtnClicked();
    void OnExportCheckedClicked();
    void OnExportPicBtnClicked();
    void OnImportBtnClicked();

private slots:
    void OnProcessClientLog(bool bOutofMax);
    void OnSetErrorMsgToView();
    void OnMemoryNotEnough();
    void OnClientFilterWithKeyWords();
    void OnClientClearFilter();
    void GetValidUserID(std::vector<unsigned int>& vsUserIDs);
    void OnBackUp(const QString& strXmlName);
    void OnWriteOver(int iResult);
    void OnBackOver();
    void OnDownloadOver(int iFirstErrorCode, int iSecondErrorCode);
    void OnClickAction(const QModelIndex& miIndex);

private:
    void InitFrame();
    void InitModel();
    void PraseLocalCSVLog();
    void PraseLocalXMLLog();
    void SetAdvancedVisible(bool visible);
    // The GUID of the last device with that address; false when none has it.
    static bool FindDeviceGUID(const QString& address, std::string& guid);
    void ShowNotice(const QString& text);
    void ChooseBackupFile();

    std::unique_ptr<Ui_CLocalLogExportClass> m_pUi;
    QPointer<CFcLogSearchObject> m_pSearchObject;
    QList<CorvaGUIToolkit::CTreeViewItem*> m_lstRows;
    bool m_bAdvanced = false;
    CorvaGUIToolkit::CTreeViewModel* m_pModel = nullptr;
    QString m_strFilePath;
    const bool m_bExport;
    bool m_bCheckedOnly = false;
};

}  // namespace Corvane
