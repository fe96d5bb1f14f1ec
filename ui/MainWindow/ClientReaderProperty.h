#pragma once

#include <QPair>
#include <QString>
#include <QVector>

namespace Corvane {

// One window as the previous run saved it in "ClientRestore.xml": where it
// stood and which pages it held as tabs, (frame ID, plug-in PID) in tab order.
class CClientReaderProperty
{
public:
    using PagePair = QPair<QString, QString>;

    virtual ~CClientReaderProperty() = default;

    void SetScreenNumber(int screen) { m_nScreenNumber = screen; }
    void SetXPos(int x) { m_nXPos = x; }
    void SetYPos(int y) { m_nYPos = y; }
    void SetWidth(int width) { m_nWidth = width; }
    void SetHeight(int height) { m_nHeight = height; }
    void SetWindowFullScreen(bool fullScreen) { m_bWindowFullScreen = fullScreen; }
    void SetCurrentIndex(unsigned int index) { m_uCurrentIndex = index; }
    void AddPID(const QString& frameID, const QString& pluginPID) { m_vecPages.append(PagePair(frameID, pluginPID)); }

    int GetScreenNumber() const { return m_nScreenNumber; }
    int GetXPos() const { return m_nXPos; }
    int GetYPos() const { return m_nYPos; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    bool IsWindowFullScreen() const { return m_bWindowFullScreen; }
    unsigned int GetCurrentIndex() const { return m_uCurrentIndex; }
    const QVector<PagePair>& GetPages() const { return m_vecPages; }
    bool IsHasValue(const QString& frameID, const QString& pluginPID) const
    {
        return m_vecPages.contains(PagePair(frameID, pluginPID));
    }

private:
    int m_nScreenNumber = 0;
    int m_nXPos = -1;
    int m_nYPos = -1;
    int m_nWidth = -1;
    int m_nHeight = -1;
    bool m_bWindowFullScreen = false;
    QVector<PagePair> m_vecPages;
    unsigned int m_uCurrentIndex = 0;
};

}  // namespace Corvane
