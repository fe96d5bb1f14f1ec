#pragma once

// What the people-counting and face-capture report pages do alike with their
// controls: the report types and the date editors' format per report type,
// the looks of the chart buttons, the camera tree of a count type, the checked
// cameras or groups a search takes, the series titles and the day's hour
// rows. Texts are translated in the page's own class context. GUI thread.

#include <initializer_list>

#include <QList>
#include <QString>
#include <QVector>

#include "logical/PublicInterface/CameraStruct.h"

class QAbstractButton;
class QAbstractItemModel;
class QComboBox;
class QDateTimeEdit;
class QStringList;
class QWidget;

namespace Corvane {

class CCheckBoxHeatMapGroupView;
class CReportCameraModel;

namespace ReportPageControls {

// "yyyy-MM-dd" for days and weeks, "yyyy-MM" for months, "yyyy" for years;
// empty for no report type.
QString DateFormat(int reportType);
// Offers the daily, weekly, monthly and annual reports, each with its report type as data.
void AddReportTypes(const QWidget& page, QComboBox& reportTypes);
// The editors show the date format of the report type; an unknown type leaves them as they are.
void ShowDateFormat(int reportType, std::initializer_list<QDateTimeEdit*> editors);
// The bar chart's button selected, or the line chart's.
void SelectChartButton(QAbstractButton& bar, QAbstractButton& line, bool barSelected);
// Puts the tree model of a count type on the tree, which then limits checked
// groups (perGroup) or cameras, and shows the second date only for two periods.
void ShowCountType(CCheckBoxHeatMapGroupView& tree, QAbstractItemModel* model, bool perGroup, bool twoPeriods,
                   QWidget& secondDateLabel, QWidget& secondDate);
// The checked cameras; false when none is checked (with the page's notice)
// or more than most are.
bool CheckedCameras(QWidget& page, const CReportCameraModel& model, QVector<corvane::CameraStruct>& cameras, int most);
// The checked groups and their names; false when none is checked (with the
// page's notice), more than most are, or they have no names.
bool CheckedGroups(QWidget& page, const CReportCameraModel& model, QVector<unsigned int>& groupIDs,
                   QList<QString>& names, int most);
// The names of the cameras, in their order.
QStringList CameraNames(const QVector<corvane::CameraStruct>& cameras);
// A series' title: the camera or group name, the period's date text and the
// measure, "Time" translated in the page's context.
QString SeriesTitle(const QWidget& page, const QString& name, const QString& dateText, const QString& measure);
// A notice at the bottom right of the screen over the page.
void ShowNotice(QWidget& page, const QString& text);
// The rows of a daily report: "00:00-01:00" to "23:00-24:00".
QStringList HourLabels();

}  // namespace ReportPageControls

}  // namespace Corvane
