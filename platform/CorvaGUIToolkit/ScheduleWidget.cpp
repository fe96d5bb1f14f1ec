#include "CorvaGUIToolkit/ScheduleWidget.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "CorvaGUIToolkit/ScheduleWeekView.h"

namespace CorvaGUIToolkit {

ScheduleWidget::ScheduleWidget(int option, bool holiday, QWidget* parent)
    : CBaseDialogWithBottom(parent), m_nOption(option), m_bHoliday(holiday)
{
    SetTitle(tr("Schedule Template"));
    SetCloseBtnVisible(true);
    auto* form = new QFormLayout(GetSetUpUiWidget());
    m_pTemplateCombo = new QComboBox(GetSetUpUiWidget());
    m_pTemplateCombo->setObjectName(QStringLiteral("m_pTemplateCombo"));
    m_pNameEdit = new QLineEdit(GetSetUpUiWidget());
    m_pNameEdit->setObjectName(QStringLiteral("m_pNameEdit"));
    m_pSaveBtn = new QPushButton(tr("Save"), GetSetUpUiWidget());
    m_pSaveBtn->setObjectName(QStringLiteral("m_pSaveBtn"));
    form->addRow(tr("Template:"), m_pTemplateCombo);
    form->addRow(tr("Name:"), m_pNameEdit);
    form->addRow(QString(), m_pSaveBtn);
    m_pWeekView = new CScheduleWeekView(holiday, GetSetUpUiWidget());
    m_pWeekView->SetEditable(true);
    m_pWeekView->SetMaxItemNum(m_nMaxItemNum);
    // The kinds of period a schedule of this option takes: an event page's
    // arming schedule has one.
    m_pTypeCombo = new QComboBox(GetSetUpUiWidget());
    m_pTypeCombo->setObjectName(QStringLiteral("m_pTypeCombo"));
    if (option == EventOption) {
        m_pTypeCombo->addItem(tr("Armed"), kContinuousSegment);
    } else {
        m_pTypeCombo->addItem(tr("Continuous"), kContinuousSegment);
        m_pTypeCombo->addItem(tr("Event"), kEventSegment);
        m_pTypeCombo->addItem(tr("Command"), kCommandSegment);
    }
    m_pDeleteBtn = new QPushButton(tr("Delete"), GetSetUpUiWidget());
    m_pDeleteBtn->setObjectName(QStringLiteral("m_pDeleteBtn"));
    m_pDeleteDayBtn = new QPushButton(tr("Delete Day"), GetSetUpUiWidget());
    m_pDeleteDayBtn->setObjectName(QStringLiteral("m_pDeleteDayBtn"));
    auto* tools = new QHBoxLayout;
    tools->addWidget(m_pTypeCombo);
    tools->addWidget(m_pDeleteBtn);
    tools->addWidget(m_pDeleteDayBtn);
    tools->addStretch();
    form->addRow(tr("Draw:"), tools);
    form->addRow(m_pWeekView);
    connect(m_pTypeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { m_pWeekView->SetDrawType(m_pTypeCombo->currentData().toInt()); });
    connect(m_pDeleteBtn, &QPushButton::clicked, m_pWeekView, &CScheduleWeekView::DeleteChosen);
    connect(m_pDeleteDayBtn, &QPushButton::clicked, this,
            [this] { m_pWeekView->ClearDay(m_pWeekView->ChosenDay()); });
    connect(m_pWeekView, &CScheduleWeekView::SignalScheduleEdited, this, &ScheduleWidget::OnScheduleEdited);
    connect(m_pTemplateCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ScheduleWidget::OnTemplateChosen);
    connect(m_pSaveBtn, &QPushButton::clicked, this, &ScheduleWidget::OnSave);
}

void ScheduleWidget::SetMaxItemNum(int count)
{
    m_nMaxItemNum = count;
    m_pWeekView->SetMaxItemNum(count);
}

// What the operator drew goes into the template shown.
void ScheduleWidget::OnScheduleEdited()
{
    const ScheduleMap edited = m_pWeekView->GetSchedule();
    const int current = GetCurrentTemplate();
    if (current == kCustomTemplate) {
        m_mapCustom = edited;
    } else if (current >= 0 && current < m_listTemplates.size()) {
        m_listTemplates[current] = edited;
        m_listDataModified[current] = true;
    }
}

void ScheduleWidget::AddScheduleTemplate(const QList<ScheduleMap>& templates)
{
    m_listTemplates = templates;
    m_listDataModified = QList<bool>();
    for (int i = 0; i < templates.size(); ++i)
        m_listDataModified.append(false);
}

void ScheduleWidget::SetTemplateName(const QList<QString>& names)
{
    const QSignalBlocker blocker(m_pTemplateCombo);
    m_listNames = names;
    m_listNameModified = QList<bool>();
    m_pTemplateCombo->clear();
    for (int i = 0; i < names.size(); ++i) {
        m_listNameModified.append(false);
        m_pTemplateCombo->addItem(names[i], i);
    }
    m_pTemplateCombo->addItem(tr("Custom"), kCustomTemplate);
}

void ScheduleWidget::SetRecordParameters(int index, const ScheduleMap& schedule)
{
    if (index != kCustomTemplate)
        return;
    m_mapCustom = schedule;
    SetCurrentTemplate(kCustomTemplate);
}

void ScheduleWidget::SetCurrentTemplate(int index)
{
    m_pTemplateCombo->setCurrentIndex(m_pTemplateCombo->findData(index));
    OnTemplateChosen(m_pTemplateCombo->currentIndex());
}

int ScheduleWidget::GetCurrentTemplate() const
{
    return m_pTemplateCombo->currentIndex() < 0 ? -1 : m_pTemplateCombo->currentData().toInt();
}

ScheduleMap ScheduleWidget::GetShownSchedule() const
{
    const int current = GetCurrentTemplate();
    if (current == kCustomTemplate)
        return m_mapCustom;
    return current >= 0 && current < m_listTemplates.size() ? m_listTemplates[current] : ScheduleMap();
}

void ScheduleWidget::SetTemplateData(const ScheduleMap& schedule)
{
    ScheduleMap limited = schedule;
    for (auto it = limited.begin(); it != limited.end(); ++it) {
        if (static_cast<int>(it.value().size()) > m_nMaxItemNum)
            it.value().resize(static_cast<std::size_t>(m_nMaxItemNum));
    }
    const int current = GetCurrentTemplate();
    if (current == kCustomTemplate) {
        m_mapCustom = limited;
    } else if (current >= 0 && current < m_listTemplates.size()) {
        m_listTemplates[current] = limited;
        m_listDataModified[current] = true;
    }
    m_pWeekView->SetSchedule(GetShownSchedule());
}

void ScheduleWidget::GetModifiedTempData(QList<ScheduleMap>* templates, QList<bool>* modified) const
{
    if (templates)
        *templates = m_listTemplates + QList<ScheduleMap>{m_mapCustom};
    if (modified)
        *modified = m_listDataModified + QList<bool>{false};
}

void ScheduleWidget::GetModifiedTempName(QList<QString>* names, QList<bool>* modified) const
{
    if (names)
        *names = m_listNames;
    if (modified)
        *modified = m_listNameModified;
}

void ScheduleWidget::OnTemplateChosen(int row)
{
    const int index = row < 0 ? -1 : m_pTemplateCombo->itemData(row).toInt();
    const bool stored = index >= 0 && index < m_listNames.size();
    m_pNameEdit->setEnabled(stored);
    m_pNameEdit->setText(stored ? m_listNames[index] : QString());
    m_pWeekView->SetSchedule(GetShownSchedule());
}

// Stores what changed: the renamed template's name, then the edited periods.
void ScheduleWidget::OnSave()
{
    const int current = GetCurrentTemplate();
    const QString name = m_pNameEdit->text().trimmed();
    if (current >= 0 && current < m_listNames.size() && !name.isEmpty() && name != m_listNames[current]) {
        m_listNames[current] = name;
        m_listNameModified[current] = true;
        m_pTemplateCombo->setItemText(m_pTemplateCombo->currentIndex(), name);
        emit SignalSaveTempNameModified();
    }
    if (m_listDataModified.contains(true))
        emit SignalSaveTemplateModified();
}

}  // namespace CorvaGUIToolkit
