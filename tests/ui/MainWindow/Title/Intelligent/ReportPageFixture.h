#pragma once

// What the report page tests share: the page shown over the report tests'
// site ("Lobby Recorder" with Door, Desk and Yard, "Yard Recorder" with
// Gate), its widgets by name, its result table, its camera tree and its
// save dialog answered as the operator would.

#include <memory>
#include <string>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFileDialog>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "Dataloom/InformationMgr.h"
#include "tests/ui/MainWindow/Title/Intelligent/ReportManagerSiteTest.h"

namespace corvane::test {

template <class Page>
class CReportPageTest : public ReportManagerSiteTest
{
protected:
    void SetUp() override
    {
        ReportManagerSiteTest::SetUp();
        Deliver();
        Dataloom::CInformationMgr().CloseAllNotices();
        m_page = MakePage();
        m_page->show();
    }

    void TearDown() override
    {
        OpenGate();
        m_page.reset();
        ReleaseManager();
        Dataloom::CInformationMgr().CloseAllNotices();
        ReportManagerSiteTest::TearDown();
    }

    virtual std::unique_ptr<Page> MakePage() = 0;
    // The page's search manager, which outlives the page.
    virtual void ReleaseManager() = 0;

    template <class T>
    T* Find(const char* name) const
    {
        T* child = m_page->template findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    CorvaGUIToolkit::CTableWidget* Table() const { return Find<CorvaGUIToolkit::CTableWidget>("m_pTableViewData"); }
    QStringList Headers() const
    {
        QStringList headers;
        for (int column = 0; column < Table()->ColumnCount(); ++column)
            headers << Table()->model()->headerData(column, Qt::Horizontal).toString();
        return headers;
    }
    QStringList Column(int column) const
    {
        QStringList texts;
        for (int row = 0; row < Table()->TopLevelItemCount(); ++row)
            texts << Table()->GetText(row, column);
        return texts;
    }

    void Choose(const char* combo, int index) { Find<QComboBox>(combo)->setCurrentIndex(index); }
    void SetDate(const QDate& date, const char* editor = "m_pDateTimeBeginOne")
    {
        Find<QDateTimeEdit>(editor)->setDate(date);
    }

    // Checks the camera in the page's tree, as a click on its box would.
    void CheckCamera(const std::string& group, const std::string& camera)
    {
        QAbstractItemModel* model = Find<QTreeView>("pCameraTreeView")->model();
        const unsigned int id = CameraID(camera + "_" + group);
        for (int g = 0; g < model->rowCount(); ++g) {
            const QModelIndex parent = model->index(g, 0);
            for (int row = 0; row < model->rowCount(parent); ++row) {
                const QModelIndex index = model->index(row, 0, parent);
                if (index.data(CorvaGUIToolkit::CameraIDRole).toUInt() == id) {
                    model->setData(index, int(Qt::Checked), Qt::CheckStateRole);
                    return;
                }
            }
        }
        ADD_FAILURE() << "no camera " << camera;
    }

    // The save dialog answered as the operator would: its title, then path (empty: Cancel).
    QString AnswerSaveDialog(const QString& path)
    {
        QString title;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::mouseClick(Find<QToolButton>("m_pBtnExport"), Qt::LeftButton);
        return title;
    }

    std::unique_ptr<Page> m_page;
};

}  // namespace corvane::test
