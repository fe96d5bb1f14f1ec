#pragma once

// "Add to face picture library": the operator picks one of the maker's
// devices and one of its face libraries, types the person's data into the
// fields the device takes, and confirms; the picture and the person record
// then go to the device under a cancellable wait dialog, and a notice tells
// the outcome. The record keeps the texts as typed: its XML writer escapes
// them. GUI thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "Featrix/FaceDataRecord.h"
#include "Featrix/FaceCheckIn.h"
#include "Featrix/PersonnalInfoExtendListConfig.h"
#include "Featrix/PictureSearchCapability.h"

class CDeviceCombinationModel;
class QLabel;
class QLineEdit;
class QPixmap;
class Ui_CAddToFaceLibDlg;

namespace CorvaGUIToolkit {
class CSortFilterModel;
}

namespace Dataloom {
class CIMarbDeviceManagerModel;
}

namespace Corvane {

class CFaceDataPublic;
class CInportFaceDataRecordThread;

class CAddToFaceLibDlg : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    static constexpr int kCustomFieldCount = 4;

    explicit CAddToFaceLibDlg(QWidget* parent);
    ~CAddToFaceLibDlg() override;

    // Keeps a copy of the bytes and sets the form up for the chosen device;
    // false for no bytes or bytes that are no picture.
    bool ShowFacePic(char* data, unsigned int length);
    void ShowFacePic(const QPixmap* pixmap);
    bool InitWnd();
    void SetUIEnabled(bool enabled);
    bool SetFaceDataRecordConfig();
    bool AddRecord();

    // For tests: the record Apply built last.
    const Featrix::FaceDataRecordCfg& GetFaceDataRecord() const { return m_struFaceDataRecord; }
    // For tests: each upload's worker is handed this before it starts.
    void SetWorkerPreparer(std::function<void(CInportFaceDataRecordThread&)> prepare)
    {
        m_prepareWorker = std::move(prepare);
    }

private slots:
    void OnApply();
    void OnComboProvinceChanged(int index);
    void OnComboDeviceChanged(int index);
    void OnComboFaceLibChanged(int index);

private:
    bool ReadFaceLibraries();
    void SetFieldShown(QLabel* label, QWidget* field, bool shown);
    void ShowCustomFields(const Featrix::PersonnalInfoExtendListConfig& list);
    void HideCustomFields();
    QString UploadFailureText(const CInportFaceDataRecordThread& worker) const;
    void Notify(const QString& text);

    Featrix::PersonnalInfoExtendListConfig m_struPersonInfoExtendList;
    Featrix::FaceDataRecordCfg m_struFaceDataRecord;
    Featrix::FaceDataLibraryCfg m_struFaceDataLibraryCfg;
    std::string m_strFDID;
    CFaceDataPublic* m_pFaceDataPublic = nullptr;
    int m_nLoginUserID = -1;
    std::string m_strDeviceGUID;
    std::string m_strDeviceName;
    std::unique_ptr<char[]> m_pPicBuffer;
    unsigned int m_nPicLen = 0;
    Featrix::FaceDataLibraryCap m_struFaceDataLibraryCap{std::string()};
    std::unique_ptr<Ui_CAddToFaceLibDlg> ui;
    CDeviceCombinationModel* m_pDeviceModel = nullptr;
    CorvaGUIToolkit::CSortFilterModel* m_pDeviceFilterModel = nullptr;
    Dataloom::CIMarbDeviceManagerModel* m_pMarbDeviceMgrModel = nullptr;
    std::vector<QLabel*> m_vecCustomLabels;
    std::vector<QLineEdit*> m_vecCustomEdits;
    std::function<void(CInportFaceDataRecordThread&)> m_prepareWorker;
};

}  // namespace Corvane
