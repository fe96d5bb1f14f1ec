#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace CorvaGUIToolkit {

// One thumbnail of a picture group: a picture file drawn at the label's size,
// its number in the corner, a waiting mark while its picture is awaited and
// an outline while selected. The file is read when the label is first drawn,
// so labels scrolled out of sight cost no decoding.
class CPicBaseLabel : public QWidget
{
    Q_OBJECT

public:
    CPicBaseLabel(unsigned int lsh, unsigned int number, const QString& path, const QSize& size,
                  QWidget* parent = nullptr);

    // Unique among the labels of one picture group.
    unsigned int GetLsh() const { return m_uLsh; }
    unsigned int GetPicNum() const { return m_uNumber; }
    const QString& GetPicPath() const { return m_strPath; }
    // Whether a file stood at the path when the picture was last set.
    bool IsPicOnDisk() const { return m_bOnDisk; }
    void SetPicture(unsigned int number, const QString& path);
    // 0: not waiting; any other value is drawn as a growing mark.
    void SetWaiting(int value);
    int GetWaiting() const { return m_iWaiting; }
    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }
    QSize sizeHint() const override { return m_size; }

signals:
    void SignalPressed(Qt::KeyboardModifiers modifiers);
    void SignalDoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const unsigned int m_uLsh;
    unsigned int m_uNumber;
    QString m_strPath;
    QSize m_size;
    bool m_bOnDisk = false;
    bool m_bLoaded = false;
    bool m_bSelected = false;
    int m_iWaiting = 0;
    QPixmap m_pixPicture;
};

}  // namespace CorvaGUIToolkit
