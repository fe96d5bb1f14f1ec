#include "ui/RecordSchedule/RecordScheduleForm.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/CheckBox.h"
#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"

// Outside any namespace, as Qt's resource initialisation requires.
void InitRecordScheduleResources()
{
    Q_INIT_RESOURCE(RecordSchedule);
}

namespace Corvane {

namespace {

QString FormText(const char* text)
{
    return QCoreApplication::translate("CRecordSchedule", text);
}

template <class Widget>
Widget* FormNamed(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* FormLabel(QWidget* parent, const char* name, const char* text)
{
    return FormNamed(new QLabel(FormText(text), parent), name);
}

CorvaGUIToolkit::CPushButton* FormButton(QWidget* parent, const char* name, const char* text,
                                         const char* icon = nullptr)
{
    auto* button = FormNamed(new CorvaGUIToolkit::CPushButton(parent), name);
    button->setText(FormText(text));
    if (icon)
        button->setIcon(QIcon(QString::fromLatin1(icon)));
    return button;
}

}  // namespace

void CRecordScheduleForm::setupUi(QFrame* page)
{
    InitRecordScheduleResources();
    page->setObjectName(QStringLiteral("CRecordSchedule"));
    page->setWindowTitle(QStringLiteral("CRecordSchedule"));
    auto* pageLayout = new QHBoxLayout(page);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    auto* treePanel = FormNamed(new QWidget(page), "widget");
    auto* treeLayout = new QVBoxLayout(treePanel);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    m_pTreeViewWidget = FormNamed(new CTreeViewWidget(treePanel), "m_pTreeViewWidget");
    treeLayout->addWidget(m_pTreeViewWidget);
    // The tree takes a share of the width, not the width of its longest
    // name, so the template lists keep room for their names.
    treePanel->setMinimumWidth(170);
    treePanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    pageLayout->addWidget(treePanel, 1);

    auto* right = new QVBoxLayout;
    auto* header = FormNamed(new QFrame(page), "frame_2");
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->addWidget(FormLabel(header, "label_25", "Record Schedule"));
    headerLayout->addStretch();
    m_pBtnCopyto = FormButton(header, "m_pBtnCopyto", "Copy to...", ":/Corvane/Icon/Images/Public/Icon/Copy.png");
    m_pBtnSave = FormButton(header, "m_pBtnSave", "Save", ":/Corvane/Icon/Images/Public/Icon/Save.png");
    headerLayout->addWidget(m_pBtnCopyto);
    headerLayout->addWidget(m_pBtnSave);
    right->addWidget(header);

    m_pFrameConfig = FormNamed(new QFrame(page), "m_pFrameConfig");
    auto* grid = new QGridLayout(m_pFrameConfig);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->addWidget(FormLabel(m_pFrameConfig, "m_pLabelRecordScheduleDVR", "Use Encode Server Storage"), 0, 0, 1, 5);
    auto* line = FormNamed(new QFrame(m_pFrameConfig), "m_pLineRecord");
    line->setFrameShape(QFrame::HLine);
    grid->addWidget(line, 1, 0, 1, 5);

    m_pCheckBoxDVR = FormNamed(new CorvaGUIToolkit::CCheckBox(m_pFrameConfig), "m_pCheckBoxDVR");
    m_pLabelDVRRecord = FormLabel(m_pFrameConfig, "m_pLabelDVRRecord", "Record Schedule:");
    m_pComboBoxRecordSchedule = FormNamed(new CorvaGUIToolkit::CComboBox(m_pFrameConfig), "m_pComboBoxRecordSchedule");
    m_pBtnTemplateDVRRecord = FormButton(m_pFrameConfig, "m_pBtnTemplateDVRRecord", "Templates Edit");
    m_pBtnDVRRecordAdvance = FormButton(m_pFrameConfig, "m_pBtnDVRRecordAdvance", "Advanced Settings");
    QWidget* const recordRow[] = {m_pCheckBoxDVR, m_pLabelDVRRecord, m_pComboBoxRecordSchedule, m_pBtnTemplateDVRRecord,
                                  m_pBtnDVRRecordAdvance};
    for (int column = 0; column < 5; ++column)
        grid->addWidget(recordRow[column], 2, column);

    m_pChkBoxSnapshot = FormNamed(new CorvaGUIToolkit::CCheckBox(m_pFrameConfig), "m_pChkBoxSnapshot");
    m_pLabelSnapshot = FormLabel(m_pFrameConfig, "m_pLabelSnapshot", "Snapshot Schedule:");
    m_pSnapshotScheCmb = FormNamed(new CorvaGUIToolkit::CComboBox(m_pFrameConfig), "m_pSnapshotScheCmb");
    m_pBtnTemplateDVRSnapshot = FormButton(m_pFrameConfig, "m_pBtnTemplateDVRSnapshot", "Templates Edit");
    m_pBtnSnapshotAdvance = FormButton(m_pFrameConfig, "m_pBtnSnapshotAdvance", "Advanced Settings");
    QWidget* const snapshotRow[] = {m_pChkBoxSnapshot, m_pLabelSnapshot, m_pSnapshotScheCmb, m_pBtnTemplateDVRSnapshot,
                                    m_pBtnSnapshotAdvance};
    for (int column = 0; column < 5; ++column)
        grid->addWidget(snapshotRow[column], 3, column);
    grid->setColumnStretch(2, 1);
    m_pComboBoxRecordSchedule->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pSnapshotScheCmb->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    // The storage-server panel; shown only where the client configures storage servers.
    m_pWidgetServerRecord = FormNamed(new QWidget(m_pFrameConfig), "m_pWidgetServerRecord");
    auto* serverLayout = new QVBoxLayout(m_pWidgetServerRecord);
    serverLayout->addWidget(FormLabel(m_pWidgetServerRecord, "m_pLabelRecordScheduleNVR", "Storage Server Record"));
    grid->addWidget(m_pWidgetServerRecord, 4, 0, 1, 5);
    grid->setRowStretch(5, 1);
    right->addWidget(m_pFrameConfig, 1);
    pageLayout->addLayout(right, 3);
}

}  // namespace Corvane
