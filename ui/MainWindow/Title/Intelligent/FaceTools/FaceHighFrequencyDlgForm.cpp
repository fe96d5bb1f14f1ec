// The frequent-person page's form: two tabs of three columns each, the
// conditions or task list, the result grid with its pager, and the details.
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/DateTimeEdit.h"
#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/LocationViewWidget.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/TabWidget.h"
#include "ui/MainWindow/Title/Intelligent/CheckBoxHeatMapGroupView.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/ResizeWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/FaceHighFrequencyDlg.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/ConditionColumn.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/ResultColumn.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPicturePlayWnd.h"
#include "ui/Public/PublicWidget/PageController.h"

namespace Corvane {

namespace {

const char kHfpdPanelStyle[] =
    "QWidget#%1\n{\n    border-image:url(:/Corvane/Tree/Images/Public/Control/Tree/TreeBgExA.png) 34 5 16 5;\n"
    "    border-width:34 5 16 5;\n}";

QString HfpdText(const char* text)
{
    return CFaceHighFrequencyDlg::tr(text);
}

template <class Widget>
Widget* HfpdNamed(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QWidget* HfpdPanel(QWidget* parent, const char* name)
{
    auto* panel = HfpdNamed(new QWidget(parent), name);
    panel->setStyleSheet(QString::fromLatin1(kHfpdPanelStyle).arg(QLatin1String(name)));
    return panel;
}

QLabel* HfpdCaption(QWidget* parent, const char* name, const char* text, int minimumHeight)
{
    auto* label = HfpdNamed(new QLabel(HfpdText(text), parent), name);
    label->setMinimumHeight(minimumHeight);
    return label;
}

CorvaGUIToolkit::CLabel* HfpdFixedLabel(QWidget* parent, const char* name, const QString& text, int height)
{
    auto* label = HfpdNamed(new CorvaGUIToolkit::CLabel(text, parent), name);
    label->setFixedHeight(height);
    return label;
}

CorvaGUIToolkit::CPushButton* HfpdButton(QWidget* parent, const char* name, const char* text)
{
    auto* button = HfpdNamed(new CorvaGUIToolkit::CPushButton(parent), name);
    button->setText(HfpdText(text));
    return button;
}

CorvaGUIToolkit::CPushButton* HfpdHeaderButton(QWidget* parent, const char* name, const char* text)
{
    CorvaGUIToolkit::CPushButton* button = HfpdButton(parent, name, text);
    // At least 75 wide, wider where the translated text needs it.
    button->setMinimumWidth(75);
    button->setFixedHeight(30);
    return button;
}

// The object names of a tab's middle and right columns.
struct HfpdColumnNames
{
    const char* area;
    const char* header;
    const char* headerText;
    const char* grid;
    const char* frame;
    const char* pager;
    const char* details;
    const char* title;
    const char* picture;
    const char* detail;
    const char* clip;
};

// A tab's middle and right columns as they come out of the form.
struct HfpdColumns
{
    QWidget* area = nullptr;
    QLabel* header = nullptr;
    QHBoxLayout* headerRow = nullptr;
    CorvaGUIToolkit::CPicLabelList* grid = nullptr;
    QFrame* frame = nullptr;
    CPageController* pager = nullptr;
    QWidget* details = nullptr;
    CorvaGUIToolkit::CLabel* title = nullptr;
    CBigPictureFrame* picture = nullptr;
    CorvaGUIToolkit::CLabel* detail = nullptr;
    CSmartPicturePlayWnd* clip = nullptr;
};

// The middle column (header, grid and pager, two rows high) and the right
// one (details panel over the clip player) of a tab's grid.
HfpdColumns HfpdResultColumns(QWidget* tab, QGridLayout* tabGrid, const HfpdColumnNames& names)
{
    HfpdColumns columns;
    columns.area = HfpdPanel(tab, names.area);
    auto* column = new QVBoxLayout(columns.area);
    columns.headerRow = new QHBoxLayout;
    columns.header = HfpdNamed(new QLabel(HfpdText(names.headerText), columns.area), names.header);
    columns.headerRow->addWidget(columns.header);
    columns.headerRow->addStretch();
    column->addLayout(columns.headerRow);
    columns.grid = HfpdNamed(new CorvaGUIToolkit::CPicLabelList(columns.area), names.grid);
    columns.grid->setMinimumSize(517, 450);
    columns.grid->setFrameShape(QFrame::StyledPanel);
    column->addWidget(columns.grid, 1);
    columns.frame = HfpdNamed(new QFrame(columns.area), names.frame);
    columns.frame->setFixedHeight(30);
    auto* pagerRow = new QHBoxLayout(columns.frame);
    pagerRow->setContentsMargins(0, 0, 0, 0);
    columns.pager = HfpdNamed(new CPageController(columns.frame), names.pager);
    columns.pager->setFixedHeight(30);
    pagerRow->addWidget(columns.pager);
    column->addWidget(columns.frame);
    tabGrid->addWidget(columns.area, 0, 1, 2, 1);

    columns.details = HfpdPanel(tab, names.details);
    columns.details->setMinimumWidth(260);
    auto* details = new QVBoxLayout(columns.details);
    columns.title = HfpdFixedLabel(columns.details, names.title, HfpdText("  Details"), 30);
    details->addWidget(columns.title);
    columns.picture = HfpdNamed(new CBigPictureFrame(columns.details), names.picture);
    // The picture is scaled to the frame, never the frame to the picture.
    columns.picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    details->addWidget(columns.picture, 1);
    columns.detail = HfpdNamed(new CorvaGUIToolkit::CLabel(columns.details), names.detail);
    columns.detail->setMinimumHeight(24);
    columns.detail->setWordWrap(true);
    details->addWidget(columns.detail);
    tabGrid->addWidget(columns.details, 0, 2);
    columns.clip = HfpdNamed(new CSmartPicturePlayWnd(tab), names.clip);
    columns.clip->setMinimumSize(263, 320);
    tabGrid->addWidget(columns.clip, 1, 2);
    tabGrid->setColumnStretch(1, 2);
    tabGrid->setColumnStretch(2, 1);
    return columns;
}

constexpr int kHfpdConditionColumnWidth = 220;
constexpr int kHfpdTaskColumnWidth = 276;

QWidget* HfpdLeftColumn(QWidget* tab, const char* name, QVBoxLayout*& column, int width = kHfpdConditionColumnWidth)
{
    QWidget* left = HfpdPanel(tab, name);
    left->setFixedWidth(width);
    left->setMinimumHeight(100);
    column = new QVBoxLayout(left);
    column->setSpacing(3);
    return left;
}

}  // namespace

void Ui_CFaceHighFrequencyDlg::setupUi(QWidget* page)
{
    page->setObjectName(QStringLiteral("CFaceHighFrequencyDlg"));
    page->setWindowTitle(QStringLiteral("CFaceHighFrequencyDlg"));
    page->resize(1138, 816);
    auto* pageGrid = new QGridLayout(page);
    // The tab widget's frame is the page's edge: margins would only take
    // the width its result column needs at the first-start size.
    pageGrid->setContentsMargins(0, 0, 0, 0);
    pageGrid->setSpacing(6);
    tabWidget = HfpdNamed(new CorvaGUIToolkit::CTabWidget(page), "tabWidget");
    pageGrid->addWidget(tabWidget, 0, 0);

    // "Retrieval": conditions, results, details.
    auto* searchTab = HfpdNamed(new QWidget(tabWidget), "tab");
    auto* searchGrid = new QGridLayout(searchTab);
    QVBoxLayout* conditions = nullptr;
    widget = HfpdLeftColumn(searchTab, "widget", conditions);
    label = HfpdCaption(widget, "label", "Search Condition", 30);
    conditions->addWidget(label);
    label_2 = HfpdCaption(widget, "label_2", "Camera", 30);
    conditions->addWidget(label_2);
    m_pLocationViewWidget = HfpdNamed(new CorvaGUIToolkit::CLocationViewWidget(widget), "m_pLocationViewWidget");
    m_pLocationViewWidget->setMinimumHeight(23);
    conditions->addWidget(m_pLocationViewWidget);
    m_pCameraTreeView = HfpdNamed(new CCheckBoxHeatMapGroupView(widget), "m_pCameraTreeView");
    conditions->addWidget(m_pCameraTreeView, 1);
    auto* times = new QGridLayout;
    label_4 = HfpdCaption(widget, "label_4", "Start Time:", 24);
    m_pStartDateTime = HfpdNamed(new CorvaGUIToolkit::CDateTimeEdit(widget), "m_pStartDateTime");
    m_pStartDateTime->setMinimumHeight(24);
    label_5 = HfpdCaption(widget, "label_5", "Stop Time:", 24);
    m_pEndDateTime = HfpdNamed(new CorvaGUIToolkit::CDateTimeEdit(widget), "m_pEndDateTime");
    m_pEndDateTime->setMinimumHeight(24);
    times->addWidget(label_4, 0, 0);
    times->addWidget(m_pStartDateTime, 1, 0);
    times->addWidget(label_5, 2, 0);
    times->addWidget(m_pEndDateTime, 3, 0);
    conditions->addLayout(times);
    m_pSearchBtn = HfpdButton(widget, "m_pSearchBtn", "Search");
    m_pSearchBtn->setMinimumHeight(40);
    conditions->addWidget(m_pSearchBtn);
    // The time fields show their seconds whole in the client's type.
    FitConditionColumn(widget, kHfpdConditionColumnWidth);
    searchGrid->addWidget(widget, 0, 0, 2, 1);

    const HfpdColumns search = HfpdResultColumns(
        searchTab, searchGrid,
        {"widget_2", "label_3", " Search Result", "m_pPicResultFrame", "m_pFramePage", "m_pPageController", "widget_4",
         "label_6", "m_pHFPDSearchFrameBigPicture", "m_pLabelDetail", "m_pHFPDSearchFrame_BigPicture"});
    widget_2 = search.area;
    label_3 = search.header;
    m_pPbtExportCurrent = HfpdHeaderButton(widget_2, "m_pPbtExportCurrent", "Export Current");
    m_pExportBtnAlarm = HfpdHeaderButton(widget_2, "m_pExportBtnAlarm", "Export");
    search.headerRow->addWidget(m_pPbtExportCurrent);
    search.headerRow->addWidget(m_pExportBtnAlarm);
    FitResultColumn(search.headerRow, search.grid);
    m_pPicResultFrame = search.grid;
    m_pFramePage = search.frame;
    m_pPageController = search.pager;
    widget_4 = search.details;
    label_6 = search.title;
    m_pHFPDSearchFrameBigPicture = search.picture;
    m_pLabelDetail = search.detail;
    m_pHFPDSearchFrame_BigPicture = search.clip;
    tabWidget->addTab(searchTab, HfpdText("Retrieval"));

    // "High Frequency Personnel Detection Collision": tasks, their results, details.
    auto* taskTab = HfpdNamed(new QWidget(tabWidget), "tab_2");
    auto* taskGrid = new QGridLayout(taskTab);
    QVBoxLayout* tasks = nullptr;
    // Wide enough for the task rows' least width of 236 (at 220 their
    // device names and progress captions were cut off).
    widget_5 = HfpdLeftColumn(taskTab, "widget_5", tasks, kHfpdTaskColumnWidth);
    label_8 = HfpdCaption(widget_5, "label_8", "Task List", 30);
    tasks->addWidget(label_8);
    auto* buttons = HfpdNamed(new QFrame(widget_5), "frame");
    buttons->setFixedHeight(36);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 3, 0, 3);
    const struct
    {
        CorvaGUIToolkit::CPushButton** button;
        const char* name;
        const char* text;
        const char* icon;
    } taskButtons[] = {
        {&m_pPbtAdd, "m_pPbtAdd", "Add", ":/Corvane/Icon/Images/Public/Icon/Add.png"},
        {&m_pPbtDel, "m_pPbtDel", "Delete", ":/Corvane/Icon/Images/Public/Icon/Delete.png"},
        {&m_pPbtDelAll, "m_pPbtDelAll", "Clear", ":/Corvane/Icon/Images/Public/Icon/Remove.png"},
    };
    for (const auto& entry : taskButtons) {
        *entry.button = HfpdButton(buttons, entry.name, entry.text);
        (*entry.button)->setFixedHeight(30);
        (*entry.button)->setIcon(QIcon(QLatin1String(entry.icon)));
        buttonRow->addWidget(*entry.button);
    }
    tasks->addWidget(buttons);
    m_pWidgetTaskList = HfpdNamed(new CResizeWidget(widget_5), "m_pWidgetTaskList");
    auto* listLayout = new QVBoxLayout(m_pWidgetTaskList);
    listLayout->setContentsMargins(0, 0, 0, 0);
    scrollArea = HfpdNamed(new QScrollArea(m_pWidgetTaskList), "scrollArea");
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = HfpdNamed(new QWidget(scrollArea), "scrollAreaWidgetContents");
    scrollArea->setWidget(scrollAreaWidgetContents);
    listLayout->addWidget(scrollArea);
    tasks->addWidget(m_pWidgetTaskList, 1);
    taskGrid->addWidget(widget_5, 0, 0, 2, 1);

    const HfpdColumns task = HfpdResultColumns(
        taskTab, taskGrid,
        {"widget_7", "label_13", " Task Result", "m_pHumanConflictPicResult", "m_pFramePage_2", "m_pPageController_2",
         "widget_9", "label_7", "m_pHFPDConfFrameBigPicture", "m_pConfLabelDetail", "m_pHFPDConfFrame_BigPicture"});
    widget_7 = task.area;
    label_13 = task.header;
    m_pExportBtnConflict = HfpdHeaderButton(widget_7, "m_pExportBtnConflict", "Export");
    task.headerRow->addWidget(m_pExportBtnConflict);
    FitResultColumn(task.headerRow, task.grid);
    m_pHumanConflictPicResult = task.grid;
    m_pFramePage_2 = task.frame;
    m_pPageController_2 = task.pager;
    widget_9 = task.details;
    label_7 = task.title;
    m_pHFPDConfFrameBigPicture = task.picture;
    m_pConfLabelDetail = task.detail;
    m_pHFPDConfFrame_BigPicture = task.clip;
    tabWidget->addTab(taskTab, HfpdText("High Frequency Personnel Detection Collision"));
    tabWidget->setCurrentIndex(0);
}

}  // namespace Corvane
