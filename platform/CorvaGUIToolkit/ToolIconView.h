#pragma once

#include <vector>

#include <QListWidget>

namespace CorvaGUIToolkit {

// A row of tool-bar button icons with their names below: each item carries
// its button type (role 257) and whether the button is shown (role 258); the
// operator reorders the icons by dragging them within the view. Drags carry
// the view's own data type, so icons never move from one view to another.
class CToolIconView : public QListWidget
{
    Q_OBJECT

public:
    static constexpr int kToolTypeRole = Qt::UserRole + 1;
    static constexpr int kToolShownRole = Qt::UserRole + 2;

    explicit CToolIconView(QWidget* parent = nullptr);

    void SetDragDataType(const QString& type);
    QString GetDragDataType() const { return m_strDragType; }

    void AddToolIcon(const QPixmap& icon, const QString& name, int type, bool shown);
    // The first item of the type takes the icon and the flag.
    void EditToolIcon(const QPixmap& icon, int type, bool shown);
    // The items in display order.
    void GetAllAddedToolType(std::vector<int>& types, std::vector<bool>& shown) const;

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QListWidgetItem*> items) const override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;

private:
    QString DragFormat() const;

    QString m_strDragType;
};

}  // namespace CorvaGUIToolkit
