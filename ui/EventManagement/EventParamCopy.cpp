// The copy dialog of the event pages: which parts each kind offers, where
// they stand and which start checked is one table, applied by one loop.
#include "ui/EventManagement/EventParamCopy.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include <QPushButton>

#include "CorvaGUIToolkit/CheckBox.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "ui_EventParamCopy.h"

namespace event_param_copy {

constexpr int kWidth = 650;
constexpr int kHeight = 480;

// The six parts in the order of the form's grid, first row then second.
enum Part
{
    Enable,
    ArmSchedule,
    ArmRegions,
    Sensitivity,
    LocalLinkage,
    LinkCamera,
    PartCount
};

enum class Schedule
{
    Any,
    Allowed,
    NotAllowed
};

// One offered part: its place in the grid, whether it starts checked, and
// the caption it takes instead of the form's (null: the form's).
struct Offer
{
    Part part;
    int row;
    int column;
    bool checked;
    const char* caption;
};

struct KindLayout
{
    std::initializer_list<int> types;
    Schedule schedule;
    std::initializer_list<Offer> offers;  // parts not listed are hidden
};

// Kinds without a layout (13 to 20 and unknown ones) keep the form as built:
// all six parts at their first places, none checked.
const KindLayout kLayouts[] = {
    {{1},
     Schedule::Any,
     {{Enable, 0, 0, true, nullptr},
      {ArmSchedule, 0, 1, true, nullptr},
      {ArmRegions, 0, 2, false, nullptr},
      {Sensitivity, 1, 0, false, nullptr},
      {LocalLinkage, 1, 1, true, nullptr}}},
    {{2},
     Schedule::Any,
     {{Enable, 0, 0, true, nullptr},
      {ArmSchedule, 0, 1, true, nullptr},
      {ArmRegions, 0, 2, false, nullptr},
      {Sensitivity, 1, 0, false, nullptr},
      {LocalLinkage, 1, 1, true, nullptr},
      {LinkCamera, 1, 2, false, nullptr}}},
    {{3},
     Schedule::Any,
     {{Enable, 0, 0, true, nullptr},
      {ArmSchedule, 0, 1, true, nullptr},
      {LocalLinkage, 0, 2, true, nullptr},
      {LinkCamera, 1, 0, false, nullptr}}},
    {{4}, Schedule::Any, {{Enable, 0, 0, true, nullptr}, {LocalLinkage, 0, 1, true, nullptr}}},
    {{5}, Schedule::NotAllowed, {{Enable, 0, 0, true, nullptr}, {LocalLinkage, 0, 1, true, nullptr}}},
    {{5, 12},
     Schedule::Any,
     {{Enable, 0, 0, true, nullptr}, {ArmSchedule, 0, 1, true, nullptr}, {LocalLinkage, 0, 2, true, nullptr}}},
    {{6},
     Schedule::Any,
     {{Enable, 0, 0, true, nullptr},
      {ArmSchedule, 0, 1, true, nullptr},
      {Sensitivity, 0, 2, false, nullptr},
      {LocalLinkage, 1, 0, true, nullptr}}},
    {{7},
     Schedule::Any,
     {{Enable, 0, 0, true, nullptr},
      {LocalLinkage, 0, 1, true, nullptr},
      {LinkCamera, 0, 2, false, nullptr},
      {Sensitivity, 1, 0, false, nullptr}}},
    {{8, 11},
     Schedule::Any,
     {{Enable, 0, 0, true, nullptr},
      {ArmSchedule, 0, 1, true, nullptr},
      {Sensitivity, 0, 2, true, nullptr},
      {LocalLinkage, 1, 0, true, nullptr}}},
    {{9, 10},
     Schedule::Any,
     {{Enable, 0, 0, true, nullptr},
      {ArmSchedule, 0, 1, true, nullptr},
      {ArmRegions, 0, 2, true, nullptr},
      {LocalLinkage, 1, 0, true, nullptr}}},
    {{21},
     Schedule::Any,
     {{Enable, 0, 0, true, nullptr},
      {ArmSchedule, 0, 1, true, nullptr},
      {ArmRegions, 0, 2, true, QT_TRANSLATE_NOOP("CEventParamCopy", "Alarm Status")},
      {LocalLinkage, 1, 0, true, nullptr}}},
    {{22, 23}, Schedule::Any, {{Enable, 1, 0, true, nullptr}, {LocalLinkage, 1, 1, true, nullptr}}},
    {{24},
     Schedule::Any,
     {{Enable, 0, 0, true, QT_TRANSLATE_NOOP("CEventParamCopy", "Arming Region Type")},
      {ArmSchedule, 0, 1, true, QT_TRANSLATE_NOOP("CEventParamCopy", "Linked Trigger")},
      {ArmRegions, 0, 2, true, QT_TRANSLATE_NOOP("CEventParamCopy", "LinkedSiren")},
      {LocalLinkage, 1, 0, true, nullptr},
      {LinkCamera, 1, 1, true, nullptr}}},
    {{25},
     Schedule::Any,
     {{Enable, 0, 0, true, QT_TRANSLATE_NOOP("CEventParamCopy", "Event Type")},
      {LocalLinkage, 0, 1, true, nullptr},
      {LinkCamera, 1, 0, true, nullptr}}},
    {{26}, Schedule::Any, {{LocalLinkage, 0, 0, true, nullptr}, {LinkCamera, 0, 1, true, nullptr}}},
};

const KindLayout* FindLayout(int type, bool scheduleAllowed)
{
    const Schedule wanted = scheduleAllowed ? Schedule::Allowed : Schedule::NotAllowed;
    for (const KindLayout& layout : kLayouts) {
        const bool typeMatches = std::find(layout.types.begin(), layout.types.end(), type) != layout.types.end();
        if (typeMatches && (layout.schedule == Schedule::Any || layout.schedule == wanted))
            return &layout;
    }
    return nullptr;
}

}  // namespace event_param_copy

CEventParamCopy::CEventParamCopy(QWidget* parent) : CEventParamCopy(Event_Type(0), QString(), parent, true) {}

CEventParamCopy::CEventParamCopy(Event_Type type, const QString& name, QWidget* parent, bool bSchedule)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::CEventParamCopy>()), m_eEventType(type),
      m_bSchedule(bSchedule)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Copy Settings to"));
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnClickedConfirmBtn()));
    m_pUi->m_pLabelTitle->setText(tr("This operation will copy settings of %1 to others.").arg(name));
    ArrangeCheckBoxes();
    m_pUi->m_pLocationViewWidget->SetView(m_pUi->m_pCopyTree);
    setFixedSize(event_param_copy::kWidth, event_param_copy::kHeight);
}

CEventParamCopy::~CEventParamCopy() = default;

void CEventParamCopy::ArrangeCheckBoxes()
{
    using namespace event_param_copy;
    const KindLayout* layout = FindLayout(m_eEventType, m_bSchedule);
    if (!layout)
        return;
    const std::array<QCheckBox*, PartCount> boxes = {m_pUi->m_pCheckBoxEnable,       m_pUi->m_pCheckBoxArmSchedule,
                                                     m_pUi->m_pCheckBoxArmRegions,   m_pUi->m_pCheckBoxSensitivity,
                                                     m_pUi->m_pCheckBoxLocalLinkage, m_pUi->m_pCheckBoxLinkCamera};
    for (int part = 0; part < PartCount; ++part) {
        const auto offered = std::find_if(layout->offers.begin(), layout->offers.end(),
                                          [part](const Offer& offer) { return offer.part == part; });
        if (offered == layout->offers.end())
            boxes[part]->hide();
    }
    QGridLayout* grid = m_pUi->m_pGridLayout;
    for (const Offer& offer : layout->offers) {
        QCheckBox* box = boxes[offer.part];
        box->setChecked(offer.checked);
        if (offer.caption)
            box->setText(tr(offer.caption));
        if (offer.row != offer.part / 3 || offer.column != offer.part % 3) {
            grid->removeWidget(box);
            grid->addWidget(box, offer.row, offer.column);
        }
    }
}

void CEventParamCopy::OfferClientPartsOnly()
{
    for (QCheckBox* box : {m_pUi->m_pCheckBoxEnable, m_pUi->m_pCheckBoxArmSchedule, m_pUi->m_pCheckBoxArmRegions,
                           m_pUi->m_pCheckBoxSensitivity}) {
        box->setChecked(false);
        box->hide();
    }
    QGridLayout* grid = m_pUi->m_pGridLayout;
    int column = 0;
    for (QCheckBox* box : {m_pUi->m_pCheckBoxLocalLinkage, m_pUi->m_pCheckBoxLinkCamera}) {
        if (box->isHidden())
            continue;
        grid->removeWidget(box);
        grid->addWidget(box, 0, column++);
    }
}

void CEventParamCopy::SetCopyTreeModel(QAbstractItemModel* model, int role, const QRegExp& regExp)
{
    if (!model)
        return;
    if (role == -1) {
        m_pUi->m_pCopyTree->setModel(model);
        return;
    }
    // A filter handed in by SetModel stays the caller's and is not re-aimed.
    if (!m_pFilterModel || m_pFilterModel->parent() != this) {
        m_pFilterModel = new CorvaGUIToolkit::CSortFilterModel(this);
        m_pFilterModel->setDynamicSortFilter(true);
        m_pFilterModel->setFilterKeyColumn(0);
        m_pFilterModel->SetFilterMode(CorvaGUIToolkit::CSortFilterModel::FilterOutMatching);
    }
    m_pFilterModel->setFilterRole(role);
    m_pFilterModel->setFilterRegExp(regExp);
    m_pFilterModel->setSourceModel(model);
    m_pUi->m_pCopyTree->setModel(m_pFilterModel);
}

void CEventParamCopy::SetModel(CorvaGUIToolkit::CSortFilterModel* model)
{
    if (!model)
        return;
    m_pFilterModel = model;
    m_pUi->m_pCopyTree->setModel(model);
}

CopyItemStruct CEventParamCopy::GetCopyItems() const
{
    const bool enable = m_pUi->m_pCheckBoxEnable->isChecked();
    const bool armSchedule = m_pUi->m_pCheckBoxArmSchedule->isChecked();
    const bool armRegions = m_pUi->m_pCheckBoxArmRegions->isChecked();
    return {enable,
            armSchedule,
            armRegions,
            m_pUi->m_pCheckBoxSensitivity->isChecked(),
            m_pUi->m_pCheckBoxLocalLinkage->isChecked(),
            m_pUi->m_pCheckBoxLinkCamera->isChecked(),
            enable,
            armSchedule,
            armRegions};
}

void CEventParamCopy::OnClickedConfirmBtn()
{
    accept();
}
