#pragma once

#include <memory>

#include <QItemSelection>
#include <QModelIndex>
#include <QWidget>

class QStandardItemModel;
class Ui_uiAlarmSound;

// The sound table of the Alarm Sound page: a file for each built-in alarm
// class and the operator's own sounds, which are added and deleted in the
// system configuration at once and renamed or given another file on save.
// Each row can be heard from its test icon. GUI thread only.
class CAlarmSoundWidget : public QWidget
{
    Q_OBJECT

public:
    // The built-in classes (1 to 7, 9), a custom sound (8).
    enum SoundType
    {
        kMotion = 1,
        kVideoAbnormal = 2,
        kAlarmInput = 3,
        kDeviceAbnormal = 4,
        kIntelligent = 5,
        kOther = 6,
        kContactID = 7,
        kSelfDefine = 8,
        kAccess = 9,
    };
    enum Column
    {
        kIndexColumn,
        kNameColumn,
        kFileColumn,
        kTestColumn,
    };
    static constexpr int kSoundTypeRole = 267;
    static constexpr int kSoundIDRole = 387;
    // Built-in and custom rows together.
    static constexpr int kMaxRows = 37;

    explicit CAlarmSoundWidget(QWidget* parent = nullptr);
    ~CAlarmSoundWidget() override;

    void InitTable();
    bool isDataChanged();
    bool SaveData();
    // Whether the last name edit since the table was built left a valid name.
    bool CheckParamValid() const { return m_bNameValid; }

    void AddRowItems(unsigned int id, SoundType type, const QString& path);
    void AddSelfRowItems(unsigned int id, const QString& name, const QString& path, bool openEditor);
    static QString GetSoundTypeName(SoundType type);
    // Whether a row other than leftOut shows the name.
    bool ExistSameNameInTable(int leftOut, const QString& name) const;

    QStandardItemModel* Model() const { return m_pModel; }

signals:
    void SignalPlayAlarmSound(QString strSoundName);

private slots:
    void OnEditingFinished();
    void OnAddSound();
    void OnDelSound();
    void OnSelectionChanged(QItemSelection selected, QItemSelection deselected);
    void OnTestSound(QModelIndex index);
    void OnDoubleClicked(QModelIndex index);
    void OnComboxTextChanged(QString strText);

private:
    void AddRow(unsigned int id, int type, const QString& name, const QString& path);
    void OpenNameEditor(int row);
    // The text of the path combo placed over the row's file cell; empty without one.
    QString ComboText(int row) const;
    bool HasCombo(int row) const;

    std::unique_ptr<Ui_uiAlarmSound> m_ui;
    QStandardItemModel* m_pModel;
    bool m_bNameValid = true;
};
