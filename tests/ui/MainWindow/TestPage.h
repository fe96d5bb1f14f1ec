#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

#include "ui/MainWindow/IAbstractWidget.h"

namespace corvane::test {

// A page of the main window that notes what is asked of it in a journal
// shared by all pages, as "frame:call". The journal must outlive the page.
class CTestPage : public IAbstractWidget
{
public:
    CTestPage(const QString& frameID, QStringList& journal) : m_strFrameID(frameID), m_journal(journal) {}
    ~CTestPage() override { Note("Deleted"); }

    QString GetFrameID() const override { return m_strFrameID; }
    QString GetPanelName() const override { return m_strFrameID; }
    QString GetPanelDescription() const override { return QString(); }
    QPixmap GetPanelIcon() const override { return QPixmap(); }
    QString GetTabName() const override { return m_strFrameID; }
    QPixmap GetTabIcon() const override { return QPixmap(); }
    QString GetMenuName() const override { return m_strFrameID; }
    QPixmap GetMenuIcon() const override { return QPixmap(); }
    QWidget* GetOperatorView() const override { return nullptr; }
    void InitUi() override { Note("InitUi"); }
    bool ShowView() override { return true; }
    void HideView() override {}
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

private:
    void Note(const char* call) { m_journal.append(m_strFrameID + QLatin1Char(':') + QLatin1String(call)); }

    const QString m_strFrameID;
    QStringList& m_journal;
    QString m_strWork;
};

}  // namespace corvane::test
