#include "ui/MainWindow/Title/Intelligent/ReportPageControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QIcon>
#include <QStringList>
#include <QWidget>

#include "CorvaGUIToolkit/TextConvert.h"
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

void AddReportTypes(const QWidget& page, QComboBox& reportTypes)
{
    reportTypes.addItem(Translate(page, "Daily Report"), int(IntelligentType::Daily));
    reportTypes.addItem(Translate(page, "Weekly Report"), int(IntelligentType::Weekly));
    reportTypes.addItem(Translate(page, "Monthly Report"), int(IntelligentType::Monthly));
    reportTypes.addItem(Translate(page, "Annual Report"), int(IntelligentType::Yearly));
}

void ShowDateFormat(int reportType, std::initializer_list<QDateTimeEdit*> editors)
{
    const QString format = DateFormat(reportType);
    if (format.isEmpty())
        return;
    for (QDateTimeEdit* editor : editors)
        editor->setDisplayFormat(format);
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

QStringList CameraNames(const QVector<corvane::CameraStruct>& cameras)
{
    QStringList names;
    for (const corvane::CameraStruct& camera : cameras)
        names << CorvaGUIToolkit::ConvertToUnicode(camera.CameraName);
    return names;
}

QString SeriesTitle(const QWidget& page, const QString& name, const QString& dateText, const QString& measure)
{
    return name + QLatin1Char(' ') + Translate(page, "Time") + dateText + QLatin1Char(' ') + measure;
}

void ShowNotice(QWidget& page, const QString& text)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, &page, false, false, false);
}

QStringList HourLabels()
{
    QStringList labels;
    for (int hour = 0; hour < 24; ++hour)
        labels << QStringLiteral("%1:00-%2:00").arg(hour, 2, 10, QLatin1Char('0')).arg(hour + 1, 2, 10, QLatin1Char('0'));
    return labels;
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
