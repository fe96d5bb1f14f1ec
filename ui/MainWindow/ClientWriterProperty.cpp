#include "ui/MainWindow/ClientWriterProperty.h"

namespace Corvane {

CClientWriterProperty::~CClientWriterProperty()
{
    // Forgotten first: the frame's destructor reports back to the manager.
    QWidget* frame = m_pFrame.data();
    m_pFrame.clear();
    if (frame && !frame->parentWidget())
        delete frame;
}

void CClientWriterProperty::SetWnd(QWidget* frame, QWidget* window)
{
    m_pFrame = frame;
    m_pWindow = window;
}

void CClientWriterProperty::SetCurrentIndex(const QString& frameID, const QString& pluginPID)
{
    const int index = m_listPages.indexOf(PagePair(frameID, pluginPID));
    if (index >= 0)
        m_nCurrentIndex = index;
}

void CClientWriterProperty::InsertValue(int index, const QString& frameID, const QString& pluginPID)
{
    m_listPages.insert(qBound(0, index, m_listPages.size()), PagePair(frameID, pluginPID));
}

void CClientWriterProperty::RemoveValue(const QString& frameID, const QString& pluginPID)
{
    m_listPages.removeOne(PagePair(frameID, pluginPID));
}

void CClientWriterProperty::MoveValue(int from, int to)
{
    const int count = m_listPages.size();
    if (from >= 0 && from < count && to >= 0 && to < count)
        m_listPages.move(from, to);
}

bool CClientWriterProperty::IsHasValue(const QString& frameID, const QString& pluginPID) const
{
    return m_listPages.contains(PagePair(frameID, pluginPID));
}

}  // namespace Corvane
