#include "ui/MainWindow/ClientRestoreManager.h"

#include <algorithm>
#include <utility>

#include <QFileInfo>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "CorvaGUIToolkit/GenericDS.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/WidgetSizeFactory.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "libFoundry/Log.h"
#include "ui/MainWindow/ClientReaderProperty.h"
#include "ui/MainWindow/ClientWriterProperty.h"

namespace Corvane {

namespace {

const char* const kLogger = "ClientRestore";

QString FilePath()
{
    return CorvaGUIToolkit::GetTargetPathFile(QString::fromLatin1(CClientRestoreManager::kFileName));
}

int ReadInt(const CorvaGUIToolkit::CGenericDS& element, const char* name, const QString& missing)
{
    return element.GetAttribute(QString::fromLatin1(name), missing).toInt();
}

// A saved position or size, bounded to what a window can have, so that the
// rectangles made of them stay within int whatever the file says.
int ReadGeometry(const CorvaGUIToolkit::CGenericDS& element, const char* name, const QString& missing, int least)
{
    return qBound(least, ReadInt(element, name, missing), QWIDGETSIZE_MAX);
}

const QScreen* ScreenByNumber(int screen)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return screen >= 0 && screen < screens.size() ? screens.at(screen) : nullptr;
}

// The saved screen when it still exists, else the primary one.
const QScreen* ReferenceScreen(int screen)
{
    const QScreen* reference = ScreenByNumber(screen);
    return reference ? reference : QGuiApplication::primaryScreen();
}

int ScreenNumberOf(const QWidget* window)
{
    return qMax(0, QGuiApplication::screens().indexOf(window->screen()));
}

// Maximised counts as full screen: both are restored the same way.
bool IsWindowFullScreen(const QWidget* window)
{
    if (const auto* sized = dynamic_cast<const CorvaGUIToolkit::CWidgetSizeFactory*>(window))
        return sized->IsFullScreen() || sized->IsMaximized();
    return window->isFullScreen() || window->isMaximized();
}

void WriteWindow(CorvaGUIToolkit::CGenericDS& root, const CClientWriterProperty& record)
{
    CorvaGUIToolkit::CGenericDS views = root.CreateChild(QStringLiteral("Views"));
    const QWidget* window = record.GetWindow();
    if (window) {
        views.SetAttribute(QStringLiteral("Screen"), QString::number(ScreenNumberOf(window)));
        views.SetAttribute(QStringLiteral("CurrentIndex"), QString::number(unsigned(record.GetCurrentIndex())));
        views.SetAttribute(QStringLiteral("WindowFullScreen"),
                           IsWindowFullScreen(window) ? QStringLiteral("1") : QStringLiteral("0"));
        // A window dragged off the screen comes back whole at the next start.
        const QRect geometry = CorvaGUIToolkit::GetOnScreenGeometry(window);
        views.SetAttribute(QStringLiteral("X"), QString::number(geometry.x()));
        views.SetAttribute(QStringLiteral("Y"), QString::number(geometry.y()));
        views.SetAttribute(QStringLiteral("Width"), QString::number(geometry.width()));
        views.SetAttribute(QStringLiteral("Height"), QString::number(geometry.height()));
    }
    for (const CClientWriterProperty::PagePair& page : record.GetPages()) {
        CorvaGUIToolkit::CGenericDS view = views.CreateChild(QStringLiteral("View"));
        view.SetAttribute(QStringLiteral("FrameID"), page.first);
        view.SetAttribute(QStringLiteral("PluginPID"), page.second);
    }
}

}  // namespace

const char* const CClientRestoreManager::kFileName = "ClientRestore.xml";

CClientRestoreManager::CClientRestoreManager()
{
    Load();
}

CClientRestoreManager::~CClientRestoreManager()
{
    Clear();
}

void CClientRestoreManager::Clear()
{
    // Taken out first: deleting a record may delete its frame, which reports back.
    const QVector<CClientReaderProperty*> readers = std::exchange(m_vecReaders, {});
    const QVector<CClientWriterProperty*> writers = std::exchange(m_vecWriters, {});
    qDeleteAll(readers);
    qDeleteAll(writers);
}

bool CClientRestoreManager::Load()
{
    m_bLoadSuccess = false;
    const QString path = FilePath();
    // No file is the first start, nothing to report. A file that cannot be
    // read is logged by the reader and left alone: the default layout opens.
    CorvaGUIToolkit::CGenericDS document;
    if (!QFileInfo::exists(path) || !document.LoadXML(path))
        return false;
    if (document.GetName() != QLatin1String("ClientRestoreConfig")) {
        FOUNDRY_LOG_ERROR(kLogger, "'%s' is not a window layout (root '%s'): the default layout is used",
                          qUtf8Printable(path), qUtf8Printable(document.GetName()));
        return false;
    }
    for (int i = 0; i < document.GetChildrenCount(); ++i) {
        const CorvaGUIToolkit::CGenericDS views = document.GetChild(i);
        if (views.GetName() == QLatin1String("Views") && !ReadWindow(views)) {
            FOUNDRY_LOG_ERROR(kLogger, "'%s' holds a tab without frame ID: the default layout is used",
                              qUtf8Printable(path));
            return false;
        }
    }
    return m_bLoadSuccess;
}

bool CClientRestoreManager::ReadWindow(const CorvaGUIToolkit::CGenericDS& views)
{
    const QString missing = QStringLiteral("-1");
    auto* window = new CClientReaderProperty;
    m_vecReaders.append(window);
    window->SetScreenNumber(ReadInt(views, "Screen", missing));
    window->SetCurrentIndex(unsigned(ReadInt(views, "CurrentIndex", missing)));
    window->SetWindowFullScreen(ReadInt(views, "WindowFullScreen", missing) != 0);
    window->SetXPos(ReadGeometry(views, "X", missing, -QWIDGETSIZE_MAX));
    window->SetYPos(GetYByScreenNum(window->GetScreenNumber(), ReadGeometry(views, "Y", missing, -QWIDGETSIZE_MAX)));
    window->SetWidth(ReadGeometry(views, "Width", QString(), 0));
    window->SetHeight(ReadGeometry(views, "Height", QString(), 0));
    for (int i = 0; i < views.GetChildrenCount(); ++i) {
        const CorvaGUIToolkit::CGenericDS view = views.GetChild(i);
        const QString frameID = view.GetAttribute(QStringLiteral("FrameID"));
        if (frameID.isEmpty()) {
            m_bLoadSuccess = false;
            return false;
        }
        window->AddPID(frameID, view.GetAttribute(QStringLiteral("PluginPID")));
        m_bLoadSuccess = true;
    }
    return true;
}

bool CClientRestoreManager::Save()
{
    CorvaGUIToolkit::CGenericDS root;
    if (!root.CreateASRoot(QStringLiteral("ClientRestoreConfig")))
        return false;
    for (const CClientWriterProperty* record : qAsConst(m_vecWriters))
        WriteWindow(root, *record);
    const QString path = FilePath();
    if (!root.SaveXML(path)) {
        FOUNDRY_LOG_ERROR(kLogger, "The window layout could not be saved to '%s'", qUtf8Printable(path));
        return false;
    }
    return true;
}

CClientReaderProperty* CClientRestoreManager::GetReaderProperty(int i) const
{
    return i >= 0 && i < m_vecReaders.size() ? m_vecReaders.at(i) : nullptr;
}

CClientReaderProperty* CClientRestoreManager::GetAvailableReaderProperty(int i) const
{
    CClientReaderProperty* window = GetReaderProperty(i);
    if (!window)
        return nullptr;
    const QScreen* screen = ScreenByNumber(window->GetScreenNumber());
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QRect saved(window->GetXPos(), window->GetYPos(), window->GetWidth(), window->GetHeight());
    if (!saved.intersects(available)) {
        window->SetScreenNumber(0);
        window->SetXPos(0);
        window->SetYPos(0);
    }
    return window;
}

bool CClientRestoreManager::IsHasValue(const QString& frameID, const QString& pluginPID) const
{
    return std::any_of(m_vecReaders.cbegin(), m_vecReaders.cend(),
                       [&](const CClientReaderProperty* window) { return window->IsHasValue(frameID, pluginPID); });
}

int CClientRestoreManager::GetYByScreenNum(int screen, int y) const
{
    const QScreen* reference = ReferenceScreen(screen);
    return !reference || y < reference->geometry().height() ? y : 0;
}

QPoint CClientRestoreManager::GetPointByScreenNum(int screen, const QPoint& point) const
{
    const QScreen* reference = ReferenceScreen(screen);
    QPoint result = reference && reference->geometry().contains(point) ? point : QPoint(0, 0);
    // The screens numbered below the saved one stand to its left.
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (int i = 0; i < qMin(screen, screens.size()); ++i)
        result.rx() += screens.at(i)->geometry().width();
    return result;
}

void CClientRestoreManager::RecordWnd(QWidget* frame, QWidget* window)
{
    auto* record = new CClientWriterProperty;
    record->SetWnd(frame, window);
    m_vecWriters.append(record);
}

void CClientRestoreManager::RemoveWnd(QWidget* frame)
{
    CClientWriterProperty* record = FindWriter(frame);
    if (!record)
        return;
    m_vecWriters.removeOne(record);
    record->ReleaseFrame();
    delete record;
}

QWidget* CClientRestoreManager::GetWndByIndex(int index) const
{
    return index >= 0 && index < m_vecWriters.size() ? m_vecWriters.at(index)->GetFrame() : nullptr;
}

QWidget* CClientRestoreManager::GetWndByValue(const QString& frameID, const QString& pluginPID) const
{
    for (const CClientWriterProperty* record : m_vecWriters) {
        if (record->IsHasValue(frameID, pluginPID))
            return record->GetFrame();
    }
    return nullptr;
}

QWidget* CClientRestoreManager::FindValue(const QString& frameID, const QString& pluginPID) const
{
    return GetWndByValue(frameID, pluginPID);
}

void CClientRestoreManager::GetAllParentWnds(QVector<QWidget*>& windows) const
{
    windows.clear();
    for (const CClientWriterProperty* record : m_vecWriters)
        windows.append(record->GetWindow());
}

void CClientRestoreManager::SetCurrentValue(QWidget* frame, const QString& frameID, const QString& pluginPID)
{
    for (CClientWriterProperty* record : qAsConst(m_vecWriters)) {
        if (record->GetFrame() == frame)
            record->SetCurrentIndex(frameID, pluginPID);
    }
}

int CClientRestoreManager::GetCurrentValue(QWidget* frame) const
{
    const CClientWriterProperty* record = FindWriter(frame);
    return record ? record->GetCurrentIndex() : -1;
}

void CClientRestoreManager::InsertValue(QWidget* frame, int index, const QString& frameID, const QString& pluginPID)
{
    CClientWriterProperty* target = FindWriter(frame);
    if (!target)
        return;
    // A page's view lives in one frame only: a pair left behind in another
    // record would send the next opening of the page to the wrong window.
    for (CClientWriterProperty* record : qAsConst(m_vecWriters))
        record->RemoveValue(frameID, pluginPID);
    target->InsertValue(index, frameID, pluginPID);
}

void CClientRestoreManager::RemoveValue(QWidget* frame, const QString& frameID, const QString& pluginPID)
{
    if (CClientWriterProperty* record = FindWriter(frame))
        record->RemoveValue(frameID, pluginPID);
}

void CClientRestoreManager::MoveValue(QWidget* frame, int from, int to)
{
    if (CClientWriterProperty* record = FindWriter(frame))
        record->MoveValue(from, to);
}

const CClientWriterProperty* CClientRestoreManager::GetWriterProperty(QWidget* frame) const
{
    return FindWriter(frame);
}

CClientWriterProperty* CClientRestoreManager::FindWriter(QWidget* frame) const
{
    if (!frame)
        return nullptr;
    for (CClientWriterProperty* record : m_vecWriters) {
        if (record->GetFrame() == frame)
            return record;
    }
    return nullptr;
}

}  // namespace Corvane
