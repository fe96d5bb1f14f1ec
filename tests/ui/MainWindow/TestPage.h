#pragma once

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/MainWindow/IAbstractWidget.h"

namespace corvane::test {

// A page of the main window that notes what is asked of it in a journal
// shared by all pages, as "frame:call". The journal must outlive the page.
// It has no view unless one is given.
class CTestPage : public IAbstractWidget
{
public:
    CTestPage(const QString& frameID, QStringList& journal) : m_strFrameID(frameID), m_journal(journal) {}
    ~CTestPage() override
    {
        Note("Deleted");
        delete m_pView.data();
    }

    QString GetFrameID() const override { return m_strFrameID; }
    QString GetPanelName() const override { return m_strName.isEmpty() ? m_strFrameID : m_strName; }
    QString GetPanelDescription() const override { return QString(); }
    QPixmap GetPanelIcon() const override { return QPixmap(); }
    QString GetTabName() const override { return GetPanelName(); }
    QPixmap GetTabIcon() const override { return QPixmap(); }
    QString GetMenuName() const override { return GetPanelName(); }
    QPixmap GetMenuIcon() const override { return QPixmap(); }
    QWidget* GetOperatorView() const override { return m_pView.data(); }
    void InitUi() override { Note("InitUi"); }
    bool ShowView() override
    {
        Note("ShowView");
        return m_bAcceptTab;
    }
    void HideView() override { Note("HideView"); }
    void UpdateAfterSwitchUser() override { Note("Update"); }
    bool IsWorking() const override { return !m_strWork.isNull(); }
    void StopWorking() override
    {
        Note("Stop");
        m_strWork = QString();
    }
    QString GetWorkInfomation() const override { return m_strWork; }
    void Close() override { Note("Close"); }

    // A null text: no work running.
    void SetWork(const QString& work) { m_strWork = work; }
    // The page owns the view unless a window that holds it goes first.
    void SetView(QWidget* view) { m_pView = view; }
    void GiveView() { SetView(new QWidget); }
    void SetName(const QString& name) { m_strName = name; }
    void SetAcceptTab(bool accept) { m_bAcceptTab = accept; }

private:
    void Note(const char* call) { m_journal.append(m_strFrameID + QLatin1Char(':') + QLatin1String(call)); }

    const QString m_strFrameID;
    QStringList& m_journal;
    QString m_strWork;
    QString m_strName;
    QPointer<QWidget> m_pView;
    bool m_bAcceptTab = true;
};

}  // namespace corvane::test
