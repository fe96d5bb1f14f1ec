#include "ui/MainWindow/Title/Intelligent/ReportPageControls.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QIcon>
#include <QWidget>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "ui/MainWindow/Title/Intelligent/CheckBoxHeatMapGroupView.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentType.h"
#include "ui/MainWindow/Title/Intelligent/ReportCameraModel.h"

namespace Corvane::ReportPageControls {

namespace {

const char kBarStyle[] = "QToolButton#m_pBtnBarChart{border-image: url(%1);}";
const char kLineStyle[] = "QToolButton#m_pBtnLineChart{border-image: url(%1);}";
const char kSelectedLook[] = ":/Corvane/Toolbar/Images/Public/Control/Toolbar/BtnSel.png";
const char kNormalLook[] = ":/Corvane/Toolbar/Images/Public/Control/Toolbar/BtnNormal.png";
const char kBarIcon[] = ":/Corvane/Icon/Images/Public/Icon/BarChart.png";
const char kLineIcon[] = ":/Corvane/Icon/Images/Public/Icon/LineChart.png";

QString Translate(const QWidget& page, const char* text)
{
    return QCoreApplication::translate(page.metaObject()->className(), text);
}

}  // namespace

QString DateFormat(int reportType)
{
    switch (reportType) {
        case IntelligentType::Daily:
        case IntelligentType::Weekly:
            return QStringLiteral("yyyy-MM-dd");
        case IntelligentType::Monthly:
            return QStringLiteral("yyyy-MM");
        case IntelligentType::Yearly:
            return QStringLiteral("yyyy");
        default:
            return QString();
    }
}

void SelectChartButton(QAbstractButton& bar, QAbstractButton& line, bool barSelected)
{
    bar.setStyleSheet(QString::fromLatin1(kBarStyle).arg(barSelected ? kSelectedLook : kNormalLook));
    bar.setIcon(QIcon(QString::fromLatin1(kBarIcon)));
    line.setStyleSheet(QString::fromLatin1(kLineStyle).arg(barSelected ? kNormalLook : kSelectedLook));
    line.setIcon(QIcon(QString::fromLatin1(kLineIcon)));
}

void ShowCountType(CCheckBoxHeatMapGroupView& tree, QAbstractItemModel* model, bool perGroup, bool twoPeriods,
                   QWidget& secondDateLabel, QWidget& secondDate)
{
    tree.setModel(model);
    tree.m_nCheckMode = perGroup ? 0 : 1;
    tree.setHeaderHidden(true);
    secondDateLabel.setVisible(twoPeriods);
    secondDate.setVisible(twoPeriods);
}

void ShowNotice(QWidget& page, const QString& text)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, &page, false, false, false);
}

bool CheckedCameras(QWidget& page, const CReportCameraModel& model, QVector<corvane::CameraStruct>& cameras, int most)
{
    model.GetCheckedCameraStructs(cameras);
    if (cameras.isEmpty()) {
        ShowNotice(page, Translate(page, "There is not a camera to search."));
        return false;
    }
    return cameras.size() <= most;
}

bool CheckedGroups(QWidget& page, const CReportCameraModel& model, QVector<unsigned int>& groupIDs,
                   QList<QString>& names, int most)
{
    model.GetCheckedGroupIDs(groupIDs);
    if (groupIDs.isEmpty()) {
        ShowNotice(page, Translate(page, "There is not a group to search."));
        return false;
    }
    if (groupIDs.size() > most)
        return false;
    model.GetCheckedGroupNames(names);
    return !names.isEmpty() && names.size() <= most;
}

}  // namespace Corvane::ReportPageControls
