#pragma once

#include <memory>

#include <QList>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "ui/LocalLog/StornixLogSearchThread.h"

class CStornixLogModel;
class Ui_CStornixLogWidget;

// The recorder edition's log page: the recorder's logs and the client's
// operation log of a range under thirty days, in pages, exported as XML. Its
// creator gives it the recorder's login (SetLoginHandle) and calls Init().
class CStornixLogWidget : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    // Under thirty days: 29 days 23:59:59 at most.
    static constexpr int kMaxRangeSeconds = 2591999;

    explicit CStornixLogWidget(QWidget* parent);
    ~CStornixLogWidget() override;

    void SetLoginHandle(int loginHandle) { m_nLoginHandle = loginHandle; }
    // Prepares model, clock and connections once the login is valid.
    void Init();
    CStornixLogSearchThread& GetSearchThread() { return m_searchThread; }

signals:
    void SignalStopChase();

private slots:
    void OnSearchLog();
    void OnBackupBtnClicked();
    void OnAutoClose();
    void OnBackUp(QString strXmlName);
    void OnWriteOver(int iErrorCode);
    void OnExpandBtnClicked();
    void OnLogInfo(QList<CTreeViewItem*> vsResults, int iCurrentPos, int iTotal);

private:
    void ShowNotice(const QString& text);

    std::unique_ptr<Ui_CStornixLogWidget> m_pUi;
    int m_nLoginHandle = -1;
    CStornixLogSearchThread m_searchThread;
    CStornixLogModel* m_pModel = nullptr;
};
