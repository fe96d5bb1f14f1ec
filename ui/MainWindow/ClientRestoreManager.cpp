#include "ui/MainWindow/ClientRestoreManager.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include "CorvaGUIToolkit/GenericDS.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "ui/MainWindow/ClientReaderProperty.h"

namespace Corvane {

namespace {

int ReadInt(const CorvaGUIToolkit::CGenericDS& element, const char* name, const QString& missing)
{
    return element.GetAttribute(QString::fromLatin1(name), missing).toInt();
}

// Empty for a screen that is gone.
QRect AvailableGeometry(int screen)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return screen >= 0 && screen < screens.size() ? screens[screen]->availableGeometry() : QRect();
}

// A saved Y beyond the screen's height (a screen now smaller) starts at the
// top; a screen that is gone is measured by the primary one.
int YOnScreen(int screen, int y)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QScreen* reference =
        screen >= 0 && screen < screens.size() ? screens[screen] : QGuiApplication::primaryScreen();
    return !reference || y < reference->geometry().height() ? y : 0;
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
    qDeleteAll(m_vecReaders);
    m_vecReaders.clear();
}

bool CClientRestoreManager::Load()
{
    m_bLoadSuccess = false;
    const QString path = CorvaGUIToolkit::GetTargetPathFile(QString::fromLatin1(kFileName));
    // No file is the first start, nothing to report.
    CorvaGUIToolkit::CGenericDS document;
    if (!QFileInfo::exists(path) || !document.LoadXML(path))
        return false;
    if (document.GetName() != QLatin1String("ClientRestoreConfig"))
        return false;
    for (int i = 0; i < document.GetChildrenCount(); ++i) {
        const CorvaGUIToolkit::CGenericDS views = document.GetChild(i);
        if (views.GetName() == QLatin1String("Views") && !ReadWindow(views))
            return false;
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
    window->SetXPos(ReadInt(views, "X", missing));
    window->SetYPos(YOnScreen(window->GetScreenNumber(), ReadInt(views, "Y", missing)));
    window->SetWidth(ReadInt(views, "Width", QString()));
    window->SetHeight(ReadInt(views, "Height", QString()));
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

CClientReaderProperty* CClientRestoreManager::GetReaderProperty(int i) const
{
    return i >= 0 && i < m_vecReaders.size() ? m_vecReaders.at(i) : nullptr;
}

CClientReaderProperty* CClientRestoreManager::GetAvailableReaderProperty(int i) const
{
    CClientReaderProperty* window = GetReaderProperty(i);
    if (!window)
        return nullptr;
    const QRect saved(window->GetXPos(), window->GetYPos(), window->GetWidth(), window->GetHeight());
    if (!saved.intersects(AvailableGeometry(window->GetScreenNumber()))) {
        window->SetScreenNumber(0);
        window->SetXPos(0);
        window->SetYPos(0);
    }
    return window;
}

}  // namespace Corvane
