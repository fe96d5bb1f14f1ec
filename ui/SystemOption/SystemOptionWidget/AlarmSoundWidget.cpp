#include "ui/SystemOption/SystemOptionWidget/AlarmSoundWidget.h"

#include <iterator>

#include <QFileDialog>
#include <QHeaderView>
#include <QPixmap>
#include <QStandardItemModel>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/PathComboBox.h"
#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/Public/ClientObjects.h"
#include "SystemOption/SystemOptionWidget/ui_AlarmSoundWidget.h"

namespace {

using Config = corvane::CSystemConfig;

// The stored file of each built-in class, by its sound type.
struct ClassFile
{
    CAlarmSoundWidget::SoundType type;
    std::string (Config::*get)() const;
    bool (Config::*set)(const std::string&);
};

const ClassFile kClassFiles[] = {
    {CAlarmSoundWidget::kMotion, &Config::GetMotionSoundFile, &Config::SetMotionSoundFile},
    {CAlarmSoundWidget::kVideoAbnormal, &Config::GetVideoAbnormalSoundFile, &Config::SetVideoAbnormalSoundFile},
    {CAlarmSoundWidget::kAlarmInput, &Config::GetAlarmInputSoundFile, &Config::SetAlarmInputSoundFile},
    {CAlarmSoundWidget::kDeviceAbnormal, &Config::GetDeviceAbnormalSoundFile, &Config::SetDeviceAbnormalSoundFile},
    {CAlarmSoundWidget::kIntelligent, &Config::GetIntelAlarmSoundFile, &Config::SetIntelAlarmSoundFile},
    {CAlarmSoundWidget::kOther, &Config::GetOtherAlarmSoundFile, &Config::SetOtherAlarmSoundFile},
    {CAlarmSoundWidget::kContactID, &Config::GetCIDAlarmSoundFile, &Config::SetCIDAlarmSoundFile},
};

const ClassFile* ClassFileOf(int type)
{
    for (const ClassFile& file : kClassFiles) {
        if (file.type == type)
            return &file;
    }
    return nullptr;
}

Config* SystemConfig()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig();
}

QString ToText(const std::string& text)
{
    return CorvaGUIToolkit::ConvertToUnicode(text);
}

std::string ToBytes(const QString& text)
{
    return CorvaGUIToolkit::ConvertFromUnicode(text);
}

// The path shown and played for a stored class file.
QString ShownClassFile(const Config& config, const ClassFile& file)
{
    return CorvaGUIToolkit::GetTargetPathFile(ToText((config.*file.get)()));
}

const char* const kTestIcon = ":/Corvane/Icon/Images/Public/Icon/AlarmSound.png";

}  // namespace

CAlarmSoundWidget::CAlarmSoundWidget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui_uiAlarmSound>()), m_pModel(new QStandardItemModel(this))
{
    m_ui->setupUi(this);
    m_pModel->insertColumns(0, 4);
    const char* const headers[] = {QT_TR_NOOP("Index"), QT_TR_NOOP("Type"), QT_TR_NOOP("Audio Files"), ""};
    for (int column = 0; column < 4; ++column) {
        m_pModel->setHeaderData(column, Qt::Horizontal, column == kTestColumn ? QString() : tr(headers[column]));
        m_pModel->setHeaderData(column, Qt::Horizontal,
                                column == kTestColumn ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter),
                                Qt::TextAlignmentRole);
    }
    m_ui->m_pAlarmSoundTable->setModel(m_pModel);
    m_ui->m_pAlarmSoundTable->header()->show();
    const int widths[] = {50, 120, 360, 40};
    for (int column = 0; column < 4; ++column)
        m_ui->m_pAlarmSoundTable->setColumnWidth(column, widths[column]);
    // The sound names show whole; the paths, long by nature, take the width
    // left, so the table needs no sideways scrolling in the dialog.
    QHeaderView* header = m_ui->m_pAlarmSoundTable->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(kNameColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(kFileColumn, QHeaderView::Stretch);
    connect(m_ui->m_pAlarmSoundTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CAlarmSoundWidget::OnSelectionChanged);
    connect(m_ui->m_pAlarmSoundTable, &CorvaGUIToolkit::CTableView::SignalClicked, this,
            [this](const QModelIndex& index, CorvaGUIToolkit::CItemDataRole) { OnTestSound(index); });
    connect(m_ui->m_pAlarmSoundTable, &CorvaGUIToolkit::CTableView::SignalDoubleClicked, this,
            &CAlarmSoundWidget::OnDoubleClicked);
    connect(m_ui->m_pAddSound, &QPushButton::clicked, this, &CAlarmSoundWidget::OnAddSound);
    connect(m_ui->m_pDelSound, &QPushButton::clicked, this, &CAlarmSoundWidget::OnDelSound);
    m_ui->m_pDelSound->setEnabled(false);
}

CAlarmSoundWidget::~CAlarmSoundWidget() = default;

QString CAlarmSoundWidget::GetSoundTypeName(SoundType type)
{
    switch (type) {
        case kMotion:
            return QObject::tr("Motion Sound");
        case kVideoAbnormal:
            return QObject::tr("Audio | Video Exception Sound");
        case kAlarmInput:
            return QObject::tr("Alarm Input Sound");
        case kDeviceAbnormal:
            return QObject::tr("Device Exception Sound");
        case kIntelligent:
            return QObject::tr("Intelligent Alarm Sound");
        case kOther:
            return QObject::tr("Other Alarm Sound");
        case kContactID:
            return QObject::tr("CID Alarm Sound");
        case kAccess:
            return QObject::tr("Access Alarm Sound");
        default:
            return QObject::tr("Self Define Sound");
    }
}

void CAlarmSoundWidget::InitTable()
{
    // The rebuilt table shows the stored names only: a refused edit went with the old rows.
    m_bNameValid = true;
    m_pModel->removeRows(0, m_pModel->rowCount());
    const Config* config = SystemConfig();
    if (!config)
        return;
    const CPublicClientController* controller = Corvane::PublicController();
    for (const ClassFile& file : kClassFiles) {
        if (file.type == kContactID && !(controller && controller->IsSupportAlarmHost()))
            continue;
        AddRowItems(file.type, file.type, ShownClassFile(*config, file));
    }
    std::vector<corvane::SelfAlarmSound> sounds;
    config->GetAllAlarmSound(sounds);
    for (const corvane::SelfAlarmSound& sound : sounds)
        AddSelfRowItems(sound.ID, ToText(sound.Name), ToText(sound.SoundFile), false);
    m_ui->m_pAlarmSoundTable->setCurrentIndex(m_pModel->index(0, 0));
}

void CAlarmSoundWidget::AddRowItems(unsigned int id, SoundType type, const QString& path)
{
    AddRow(id, type, GetSoundTypeName(type), path);
}

void CAlarmSoundWidget::AddSelfRowItems(unsigned int id, const QString& name, const QString& path, bool openEditor)
{
    AddRow(id, kSelfDefine, name, path);
    if (openEditor)
        OpenNameEditor(m_pModel->rowCount() - 1);
}

void CAlarmSoundWidget::AddRow(unsigned int id, int type, const QString& name, const QString& path)
{
    const int row = m_pModel->rowCount();
    QList<QStandardItem*> cells{new QStandardItem(QString::number(row + 1)), new QStandardItem(name),
                                new QStandardItem(path), new QStandardItem};
    for (QStandardItem* cell : cells) {
        cell->setEditable(false);
        cell->setData(type, kSoundTypeRole);
    }
    for (int column = kIndexColumn; column <= kFileColumn; ++column)
        cells[column]->setData(id, kSoundIDRole);
    cells[kTestColumn]->setData(QPixmap(QString::fromLatin1(kTestIcon)), CorvaGUIToolkit::ActionIconRole);
    m_pModel->appendRow(cells);

    auto* combo = new CorvaGUIToolkit::CPathComboBox;
    combo->addItem(path);
    combo->SetFileMode(QFileDialog::ExistingFile);
    combo->SetTitle(tr("Open Audio File"));
    combo->SetFilter(tr("Audio Files") + QStringLiteral("(*.wav)"));
    combo->setAutoFillBackground(true);
    connect(combo, &QComboBox::currentTextChanged, this, &CAlarmSoundWidget::OnComboxTextChanged);
    m_ui->m_pAlarmSoundTable->setIndexWidget(m_pModel->index(row, kFileColumn), combo);
}

void CAlarmSoundWidget::OpenNameEditor(int row)
{
    const QModelIndex name = m_pModel->index(row, kNameColumn);
    auto* editor = new CorvaGUIToolkit::CLineEdit(this);
    editor->setObjectName(QStringLiteral("m_pSoundNameEdit"));
    editor->setValidator(new CorvaGUIToolkit::CRegExpValidator(32, editor));
    editor->setText(name.data().toString());
    connect(editor, &QLineEdit::editingFinished, this, &CAlarmSoundWidget::OnEditingFinished);
    m_ui->m_pAlarmSoundTable->setIndexWidget(name, editor);
    m_ui->m_pAlarmSoundTable->setCurrentIndex(name);
    editor->setFocus();
}

bool CAlarmSoundWidget::HasCombo(int row) const
{
    return qobject_cast<const CorvaGUIToolkit::CPathComboBox*>(
               m_ui->m_pAlarmSoundTable->indexWidget(m_pModel->index(row, kFileColumn))) != nullptr;
}

QString CAlarmSoundWidget::ComboText(int row) const
{
    const auto* combo = qobject_cast<const CorvaGUIToolkit::CPathComboBox*>(
        m_ui->m_pAlarmSoundTable->indexWidget(m_pModel->index(row, kFileColumn)));
    return combo ? combo->currentText() : QString();
}

bool CAlarmSoundWidget::ExistSameNameInTable(int leftOut, const QString& name) const
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        if (row != leftOut && m_pModel->index(row, kNameColumn).data().toString() == name)
            return true;
    }
    return false;
}

void CAlarmSoundWidget::OnAddSound()
{
    if (m_pModel->rowCount() >= kMaxRows) {
        Dataloom::CInformationMgr().ShowInformationAtScreenRightBottom(tr("Reach maximum number"), this, false, false,
                                                                      false);
        return;
    }
    Config* config = SystemConfig();
    if (!config)
        return;
    QString name = QObject::tr("Self Define Sound");
    for (int counter = 1; config->ExistSameName(ToBytes(name)); ++counter)
        name = QObject::tr("Self Define Sound") + QString::number(counter);
    const ClassFile* other = ClassFileOf(kOther);
    const QString file = ShownClassFile(*config, *other);
    unsigned int id = 0;
    config->NewAlarmSound(id, ToBytes(name), ToBytes(file));
    AddSelfRowItems(id, name, file, true);
}

void CAlarmSoundWidget::OnDoubleClicked(QModelIndex index)
{
    if (index.column() == kNameColumn && index.data(kSoundTypeRole).toInt() == kSelfDefine)
        OpenNameEditor(index.row());
}

void CAlarmSoundWidget::OnEditingFinished()
{
    m_bNameValid = true;
    const QModelIndex current = m_ui->m_pAlarmSoundTable->currentIndex();
    const QModelIndex name = current.isValid() ? m_pModel->index(current.row(), kNameColumn) : QModelIndex();
    auto* editor = qobject_cast<CorvaGUIToolkit::CLineEdit*>(
        name.isValid() ? m_ui->m_pAlarmSoundTable->indexWidget(name) : nullptr);
    if (!editor)
        return;
    const QString text = editor->text();
    m_pModel->setData(name, text);
    Dataloom::CInformationMgr notices;
    if (text.isEmpty()) {
        notices.ShowInformationAtScreenRightBottom(tr("The sound name is can not be empty."), this, false, false,
                                                   false);
        m_bNameValid = false;
    }
    if (ExistSameNameInTable(name.row(), text)) {
        notices.ShowInformationAtScreenRightBottom(tr("The sound name has existed."), this, false, false, false);
        m_bNameValid = false;
    }
    // The editor goes later: this runs inside its own signal.
    m_ui->m_pAlarmSoundTable->setIndexWidget(name, nullptr);
}

void CAlarmSoundWidget::OnComboxTextChanged(QString strText)
{
    if (strText.isEmpty())
        return;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        if (m_ui->m_pAlarmSoundTable->indexWidget(m_pModel->index(row, kFileColumn)) == sender()) {
            m_pModel->setData(m_pModel->index(row, kFileColumn), strText);
            return;
        }
    }
}

void CAlarmSoundWidget::OnSelectionChanged(QItemSelection /*selected*/, QItemSelection /*deselected*/)
{
    m_ui->m_pDelSound->setEnabled(m_ui->m_pAlarmSoundTable->currentIndex().data(kSoundTypeRole).toInt() ==
                                  kSelfDefine);
}

void CAlarmSoundWidget::OnDelSound()
{
    const QModelIndex current = m_ui->m_pAlarmSoundTable->currentIndex();
    Config* config = SystemConfig();
    if (!current.isValid() || !config)
        return;
    const int row = current.row();
    if (!config->RemoveAlarmSound(m_pModel->index(row, kIndexColumn).data(kSoundIDRole).toUInt()))
        return;
    for (int below = row + 1; below < m_pModel->rowCount(); ++below)
        m_pModel->setData(m_pModel->index(below, kIndexColumn), QString::number(below));
    m_pModel->removeRow(row);
}

void CAlarmSoundWidget::OnTestSound(QModelIndex index)
{
    if (!index.isValid() || index.column() != kTestColumn)
        return;
    QString path = m_pModel->index(index.row(), kFileColumn).data().toString();
    if (path.isEmpty())
        path = ComboText(index.row());
    emit SignalPlayAlarmSound(path);
}

bool CAlarmSoundWidget::isDataChanged()
{
    const Config* config = SystemConfig();
    if (!config)
        return false;
    if (config->IsAlarmSoundChanged())
        return true;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        if (!HasCombo(row))
            continue;
        const int type = m_pModel->index(row, kIndexColumn).data(kSoundTypeRole).toInt();
        const QString shown = ComboText(row);
        if (const ClassFile* file = ClassFileOf(type)) {
            if (shown != ShownClassFile(*config, *file))
                return true;
            continue;
        }
        corvane::SelfAlarmSound sound;
        if (!config->GetAlarmSound(m_pModel->index(row, kIndexColumn).data(kSoundIDRole).toUInt(), sound))
            continue;
        if (shown != ToText(sound.SoundFile) ||
            m_pModel->index(row, kNameColumn).data().toString() != ToText(sound.Name))
            return true;
    }
    return false;
}

bool CAlarmSoundWidget::SaveData()
{
    Config* config = SystemConfig();
    if (!config)
        return false;
    CPublicClientController* controller = Corvane::PublicController();
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const int type = m_pModel->index(row, kIndexColumn).data(kSoundTypeRole).toInt();
        const QString shown = ComboText(row);
        if (const ClassFile* file = ClassFileOf(type)) {
            if (shown != ShownClassFile(*config, *file) && !(config->*file->set)(ToBytes(shown)))
                return false;
            continue;
        }
        const unsigned int id = m_pModel->index(row, kIndexColumn).data(kSoundIDRole).toUInt();
        corvane::SelfAlarmSound sound;
        if (!config->GetAlarmSound(id, sound))
            continue;
        const QString name = m_pModel->index(row, kNameColumn).data().toString();
        if (name.isEmpty() || ExistSameNameInTable(row, name))
            return false;
        if (name != ToText(sound.Name)) {
            if (!config->SetAlarmSoundName(id, ToBytes(name)))
                return false;
            if (controller)
                controller->AlarmSoundChanged();
        }
        if (shown != CorvaGUIToolkit::GetTargetPathFile(ToText(sound.SoundFile)) &&
            !config->SetAlarmSoundPath(id, ToBytes(shown)))
            return false;
    }
    if (controller)
        controller->AlarmSoundChanged();
    return true;
}
