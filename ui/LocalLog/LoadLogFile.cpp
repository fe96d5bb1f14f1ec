#include "ui/LocalLog/LoadLogFile.h"

#include <QDebug>
#include <QFile>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QMimeData>
#include <QXmlStreamReader>
#include <QtConcurrent>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/TreeViewModel.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "ui/LocalLog/ClientMoreWidget.h"
#include "ui/LocalLog/LogTableFilter.h"
#include "ui/LocalLog/LogXmlFormat.h"
#include "ui/LocalLog/LogXmlReader.h"
#include "ui/LocalLog/ServerMoreWidget.h"
#include "ui/Public/PublicWidget/CSVLogController.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"
#include "ui/Public/WaitAnimation.h"
#include "ui_LoadLogFile.h"

namespace Corvane {

namespace {

constexpr int kViewerFirstDetailColumn = 1;
constexpr int kViewerLastDetailColumn = 6;

enum class ViewerFileKind
{
    Mismatch,
    Client,
    Device,
};

// The kind an XML backup names first; Mismatch for none, or a break before it.
ViewerFileKind ViewerXmlKind(QFile& file)
{
    QXmlStreamReader xml(&file);
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (xml.name() == QLatin1String(LogXml::kRemoteLog))
            return ViewerFileKind::Device;
        for (const char* kind : LogXml::kKinds) {
            if (xml.name() == QLatin1String(kind))
                return ViewerFileKind::Client;
        }
    }
    return ViewerFileKind::Mismatch;
}

QList<CorvaGUIToolkit::CTreeViewItem*> ViewerItems(const std::vector<LogXmlRow>& rows, bool client)
{
    QList<CorvaGUIToolkit::CTreeViewItem*> items;
    for (const LogXmlRow& row : rows)
        items << (client ? CLogXmlReader::CreateClientItem(row) : CLogXmlReader::CreateDeviceItem(row)).release();
    return items;
}

}  // namespace

LoadLogFile::LoadLogFile(QWidget* parent) : CorvaGUIToolkit::CBaseDialog(parent), m_pUi(std::make_unique<Ui_CLoadLogFileUi>())
{
    setAcceptDrops(true);
    resize(800, 600);
    SetCloseBtnVisible(true);
    SetTitle(tr("Log File"));
    // A tool window, not a popup: a popup grabs the input on X11.
    setWindowFlags(windowFlags() | Qt::Tool);
    m_pUi->setupUi(GetSetUpUiWidget());
    m_pUi->pCBox->SetFileMode(QFileDialog::ExistingFile);
    m_pUi->pCBox->SetTitle(tr("Open Log File"));
    m_pUi->pCBox->SetFilter(QStringLiteral("Log Files (*.xml;*.csv)"));
    for (QWidget* target : std::initializer_list<QWidget*>{m_pUi->pClientLogView, m_pUi->pDeviceLogView, m_pUi->widget})
        target->setAcceptDrops(true);
    m_pUi->pDeviceLogView->hide();
    m_pClientMoreWidget = std::make_shared<CClientMoreWidget>(this);
    m_pServerMoreWidget = std::make_shared<CServerMoreWidget>(this);
    InitModels();
    connect(m_pUi->pClientLogView, &CMutiPageWidgetEx::SignalMoreBtnClicked, this, &LoadLogFile::OnClientMoreBtnClicked);
    connect(m_pUi->pDeviceLogView, &CMutiPageWidgetEx::SignalMoreBtnClicked, this, &LoadLogFile::OnDeviceMoreBtnClicked);
    connect(m_pUi->pClientLogView, &CMutiPageWidgetEx::SignalFilterWithKeyWords, this,
            &LoadLogFile::OnClientFilterWithKeyWords);
    connect(m_pUi->pDeviceLogView, &CMutiPageWidgetEx::SignalFilterWithKeyWords, this,
            &LoadLogFile::OnDeviceFilterWithKeyWords);
    connect(m_pUi->pClientLogView, &CMutiPageWidgetEx::SignalClearFilter, this, &LoadLogFile::OnClientClearFilter);
    connect(m_pUi->pDeviceLogView, &CMutiPageWidgetEx::SignalClearFilter, this, &LoadLogFile::OnDeviceClearFilter);
}

LoadLogFile::~LoadLogFile()
{
    // The filter dialogs are children too: they go with their shared owners.
    m_pClientMoreWidget->setParent(nullptr);
    m_pServerMoreWidget->setParent(nullptr);
}

void LoadLogFile::InitModels()
{
    m_pClientModel = LogTable::NewClientModel(this, false);
    m_pUi->pClientLogView->SetBaseInformation(m_pClientModel, 2, 3);
    connect(m_pUi->pCBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { OnComboBoxChanged(m_pUi->pCBox->itemText(index)); });
    m_pDeviceModel = LogTable::NewDeviceModel(this);
    m_pUi->pDeviceLogView->SetBaseInformation(m_pDeviceModel, 1, 2);
    m_pClientMoreWidget->SetModel(m_pClientModel);
    m_pServerMoreWidget->SetModel(m_pDeviceModel);
}

void LoadLogFile::ShowMismatch(const QString& text)
{
    CorvaGUIToolkit::CWarningDlg::ShowMessageInfo(QObject::tr("Error"), text, this);
}

void LoadLogFile::OnComboBoxChanged(QString path)
{
    if (path.isEmpty())
        return;
    ViewerFileKind kind = ViewerFileKind::Mismatch;
    if (path.contains(QLatin1String(".csv"), Qt::CaseInsensitive)) {
        m_vecCSVRows.clear();
        CCSVLogController reader(this);
        if (!reader.ParsarImportFile(m_vecCSVRows, path)) {
            ShowMismatch(reader.GetErrorText());
            return;
        }
        const QString marker = m_vecCSVRows.isEmpty() ? QString() : m_vecCSVRows[0].value(0);
        kind = marker == QLatin1String("Client Log")   ? ViewerFileKind::Client
               : marker == QLatin1String("Device Log") ? ViewerFileKind::Device
                                                       : ViewerFileKind::Mismatch;
    } else if (path.contains(QLatin1String(".xml"), Qt::CaseInsensitive)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            qDebug() << "No file to read...";
            return;
        }
        kind = ViewerXmlKind(file);
    }
    if (kind == ViewerFileKind::Mismatch) {
        ShowMismatch(tr("Log File is not match!"));
        return;
    }
    const bool client = kind == ViewerFileKind::Client;
    m_pUi->m_plabelLogType->setText(client ? tr("Local Log") : tr("Remote Log"));
    m_pUi->pClientLogView->setVisible(client);
    m_pUi->pDeviceLogView->setVisible(!client);
    if (client)
        LoadLocalLog(path);
    else
        LoadRemoteLog(path);
}

void LoadLogFile::WaitRun(void (LoadLogFile::*read)())
{
    CorvaGUIToolkit::CChaseDialog chase(this, QString::fromLatin1(kWaitAnimationPath), tr("Processing..."), false);
    QFutureWatcher<void> watcher;
    connect(&watcher, &QFutureWatcherBase::finished, &chase, &CorvaGUIToolkit::CChaseDialog::OnStopChaseByAccept);
    watcher.setFuture(QtConcurrent::run(this, read));
    chase.exec();
    watcher.waitForFinished();
}

void LoadLogFile::LoadLocalLog(const QString& path)
{
    m_strFilePath = path;
    WaitRun(&LoadLogFile::WaitForLoadLocalLog);
    m_pUi->pClientLogView->ClearAllItems();
    m_pUi->pClientLogView->AddTopLevelItems(m_listItems);
    m_pClientMoreWidget->MarkRowsChanged();
}

void LoadLogFile::LoadRemoteLog(const QString& path)
{
    m_strFilePath = path;
    m_bHideDeviceDetail = false;
    WaitRun(&LoadLogFile::WaitForLoadRemoteLog);
    CFilterTreeViewEx* view = m_pUi->pDeviceLogView->GetTreeView();
    for (int column = kViewerFirstDetailColumn; column <= kViewerLastDetailColumn; ++column)
        view->setColumnHidden(column, m_bHideDeviceDetail);
    m_pUi->pDeviceLogView->ClearAllItems();
    m_pUi->pDeviceLogView->AddTopLevelItems(m_listItems);
    m_pServerMoreWidget->MarkRowsChanged();
}

void LoadLogFile::WaitForLoadLocalLog()
{
    if (m_strFilePath.contains(QLatin1String(".csv"), Qt::CaseInsensitive))
        PraseCSVLog(ClientCSV);
    else if (m_strFilePath.contains(QLatin1String(".xml"), Qt::CaseInsensitive))
        PraseLocalXMLLog();
}

void LoadLogFile::WaitForLoadRemoteLog()
{
    if (m_strFilePath.contains(QLatin1String(".csv"), Qt::CaseInsensitive))
        PraseCSVLog(DeviceCSV);
    else if (m_strFilePath.contains(QLatin1String(".xml"), Qt::CaseInsensitive))
        PraseRemoteXMLLog();
}

void LoadLogFile::PraseCSVLog(CSVLogType kind)
{
    m_listItems.clear();
    // The kind line and the title line come first.
    const int typeField = kind == ClientCSV ? 2 : 1;
    const int roleColumn = typeField + 1;
    const int role = kind == ClientCSV ? CorvaGUIToolkit::ClientLogMainTypeRole : CorvaGUIToolkit::DeviceLogMainTypeRole;
    const int columns = kind == ClientCSV ? LogXml::kClientColumnCount : LogXml::kDeviceColumnCount;
    const int last = std::min<int>(m_vecCSVRows.size(), int(CLogXmlReader::kMaxRows) + 2);
    for (int line = 2; line < last; ++line) {
        const QStringList& fields = m_vecCSVRows[line];
        auto* row = new CorvaGUIToolkit::CTreeViewItem;
        for (int field = 0; field < fields.size() && field < columns; ++field)
            row->SetData(fields[field], Qt::DisplayRole, field);
        if (fields.size() > roleColumn)
            row->SetData(fields[typeField], role, roleColumn);
        m_listItems << row;
    }
}

void LoadLogFile::PraseLocalXMLLog()
{
    std::vector<LogXmlRow> rows;
    bool outOfMax = false;
    CLogXmlReader::ReadClientLog(m_strFilePath, rows, outOfMax);
    m_listItems = ViewerItems(rows, true);
}

void LoadLogFile::PraseRemoteXMLLog()
{
    std::vector<LogXmlRow> rows;
    bool outOfMax = false;
    CLogXmlReader::ReadDeviceLog(m_strFilePath, rows, outOfMax);
    m_bHideDeviceDetail = std::any_of(rows.begin(), rows.end(),
                                      [](const LogXmlRow& row) { return row.texts.value(1).isEmpty(); });
    m_listItems = ViewerItems(rows, false);
}

void LoadLogFile::OnClientMoreBtnClicked()
{
    LogTable::ApplyFilterDialog(*m_pClientMoreWidget, *m_pUi->pClientLogView);
}

void LoadLogFile::OnDeviceMoreBtnClicked()
{
    LogTable::ApplyFilterDialog(*m_pServerMoreWidget, *m_pUi->pDeviceLogView);
}

void LoadLogFile::OnClientFilterWithKeyWords()
{
    LogTable::FilterByKeyWords(*m_pClientMoreWidget, *m_pUi->pClientLogView, 2);
}

void LoadLogFile::OnDeviceFilterWithKeyWords()
{
    LogTable::FilterByKeyWords(*m_pServerMoreWidget, *m_pUi->pDeviceLogView, 1);
}

void LoadLogFile::OnClientClearFilter()
{
    m_pClientMoreWidget->RestoreData();
    m_pUi->pClientLogView->RestoreData();
    OnClientFilterWithKeyWords();
}

void LoadLogFile::OnDeviceClearFilter()
{
    m_pServerMoreWidget->RestoreData();
    m_pUi->pDeviceLogView->RestoreData();
    OnDeviceFilterWithKeyWords();
}

bool LoadLogFile::event(QEvent* event)
{
    return CorvaGUIToolkit::DropFilesInto(event, m_pUi->pCBox) || CorvaGUIToolkit::CBaseDialog::event(event);
}

}  // namespace Corvane
