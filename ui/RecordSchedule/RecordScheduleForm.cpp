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
#include "ui/Public/PublicWidget/NameListWidth.h"
#include "ui/Public/PublicWidget/TreePanelWidth.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"

// Outside any namespace, as Qt's resource initialisation requires.
void InitRecordScheduleResources()
{
    Q_INIT_RESOURCE(RecordSchedule);
}

namespace Corvane {

namespace {

// Template and server names are the operator's and may be long: the lists
// share the page's width instead of setting it.
constexpr int kLeastNameCharacters = 11;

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
    // name, and is the first to give way where the page has less room (as in
    // the guide's fixed-size dialog), so the rows beside it stay whole.
    treePanel->setMinimumWidth(kLeastTreePanelWidth);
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
    LetNamesShareTheWidth(*m_pComboBoxRecordSchedule, kLeastNameCharacters);
    LetNamesShareTheWidth(*m_pSnapshotScheCmb, kLeastNameCharacters);

    // The storage-server panel; shown only where the client supports storage servers.
    m_pWidgetServerRecord = FormNamed(new QWidget(m_pFrameConfig), "m_pWidgetServerRecord");
    SetupServerPanel(m_pWidgetServerRecord);
    grid->addWidget(m_pWidgetServerRecord, 4, 0, 1, 5);
    grid->setRowStretch(5, 1);
    right->addWidget(m_pFrameConfig, 1);
    pageLayout->addLayout(right, 3);
}

void CRecordScheduleForm::SetupServerPanel(QWidget* panel)
{
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 8, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->addWidget(FormLabel(panel, "m_pLabelRecordScheduleNVR", "Storage Server Record"), 0, 0, 1, 5);
    auto* line = FormNamed(new QFrame(panel), "frame_3");
    line->setFrameShape(QFrame::HLine);
    grid->addWidget(line, 1, 0, 1, 5);

    m_pLabelUseNVR = FormLabel(panel, "m_pLabelUseNVR", "Use Storage Server:");
    m_pComboBoxNVR = FormNamed(new CorvaGUIToolkit::CComboBox(panel), "m_pComboBoxNVR");
    m_pBtnNVRMgr = FormButton(panel, "m_pBtnNVRMgr", "Storage Server Management");
    grid->addWidget(m_pLabelUseNVR, 2, 1);
    grid->addWidget(m_pComboBoxNVR, 2, 2);
    grid->addWidget(m_pBtnNVRMgr, 2, 3, 1, 2);

    m_pLabelRelatedHD = FormLabel(panel, "m_pLabelRelatedHD", "Related HDD No.:");
    m_pComboBoxRelatedHD = FormNamed(new CorvaGUIToolkit::CComboBox(panel), "m_pComboBoxRelatedHD");
    grid->addWidget(m_pLabelRelatedHD, 3, 1);
    grid->addWidget(m_pComboBoxRelatedHD, 3, 2);

    // The captions of the first column break onto two lines where room is
    // short, so that the camera tree beside the page keeps room for its names.
    m_pLabelNVRRecord = FormLabel(panel, "m_pLabelNVRRecord", "Storage Content:");
    m_pLabelNVRRecord->setWordWrap(true);
    m_pCheckBoxNVR = FormNamed(new CorvaGUIToolkit::CCheckBox(panel), "m_pCheckBoxNVR");
    m_pCheckBoxNVR->setText(FormText("Storage Schedule"));
    m_pComboBoxNVRSchedule = FormNamed(new CorvaGUIToolkit::CComboBox(panel), "m_pComboBoxNVRSchedule");
    m_pBtnTemplateNVRRecord = FormButton(panel, "m_pBtnTemplateNVRRecord", "Templates Edit");
    m_pBtnServerRecordAdvance = FormButton(panel, "m_pBtnServerRecordAdvance", "Advanced Settings");
    grid->addWidget(m_pLabelNVRRecord, 4, 0);
    grid->addWidget(m_pCheckBoxNVR, 4, 1);
    grid->addWidget(m_pComboBoxNVRSchedule, 4, 2);
    grid->addWidget(m_pBtnTemplateNVRRecord, 4, 3);
    grid->addWidget(m_pBtnServerRecordAdvance, 4, 4);

    m_pCheckBoxPicture = FormNamed(new CorvaGUIToolkit::CCheckBox(panel), "m_pCheckBoxPicture");
    m_pCheckBoxPicture->setText(FormText("Picture Storage"));
    m_pLabelPictureTip = FormLabel(panel, "m_pLabelPictureTip", "Client channel alarm picture storage");
    grid->addWidget(m_pCheckBoxPicture, 5, 1);
    grid->addWidget(m_pLabelPictureTip, 5, 2, 1, 3);
    m_pCheckBoxAddInfo = FormNamed(new CorvaGUIToolkit::CCheckBox(panel), "m_pCheckBoxAddInfo");
    m_pCheckBoxAddInfo->setText(FormText("Additional Info"));
    grid->addWidget(m_pCheckBoxAddInfo, 6, 1);
    m_pBtnVcaResCfg = FormButton(panel, "m_pBtnVcaResCfg", "VCA");
    grid->addWidget(m_pBtnVcaResCfg, 6, 2);

    m_pLabelStorageQuota = FormLabel(panel, "m_pLabelStorageQuota", "Storage Quota");
    m_pLabelStorageQuota->setWordWrap(true);
    m_pLabelRecordQuota = FormLabel(panel, "m_pLabelRecordQuota", "Quota Ratio For Record");
    m_pBtnQuotaCfg = FormButton(panel, "m_pBtnQuotaCfg", "QuotaConfig");
    m_pLabelPicQuota = FormLabel(panel, "m_pLabelPicQuota", "Quota Ratio For Picture");
    m_pLabelAddInfoQuota = FormLabel(panel, "m_pLabelAddInfoQuota", "Quota Ratio For AddInfo");
    grid->addWidget(m_pLabelStorageQuota, 7, 0);
    grid->addWidget(m_pLabelRecordQuota, 7, 1, 1, 2);
    grid->addWidget(m_pBtnQuotaCfg, 7, 3);
    grid->addWidget(m_pLabelPicQuota, 8, 1, 1, 2);
    grid->addWidget(m_pLabelAddInfoQuota, 9, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    LetNamesShareTheWidth(*m_pComboBoxNVR, kLeastNameCharacters);
    LetNamesShareTheWidth(*m_pComboBoxNVRSchedule, kLeastNameCharacters);
}

}  // namespace Corvane
