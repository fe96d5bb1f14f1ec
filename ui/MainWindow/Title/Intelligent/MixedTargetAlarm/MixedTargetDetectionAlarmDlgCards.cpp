// The console's card lists: which targets of an alarm become cards of which
// kind in which list, the counters, the 50-card limit, and the coalescing of
// bursts (an alarm queues its cards; one pass from the event loop builds
// what is still queued, never more than a list can show).
#include <algorithm>

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>

#include "libFoundry/Log.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/FaceNoPropWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/FacePropertyWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixedTargetDetectionAlarmDlg.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixedTargetDetectionAlarmInfo.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/ObjNoPropWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/ObjectPropertyWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/VehiclePropertyWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/ui_MixedTargetDetectionAlarmDlg.h"

namespace Corvane {

namespace {

using FaceInfo = corvane::IntelAlarmInfoStruct::IntelAlarmFaceInfo;

const char kCardListLogger[] = "MixedTargetAlarm";
// The camera whose alarm made a card, so that its cards go with the camera.
const char kCardCameraProperty[] = "mixedTargetCameraID";
// Card sizes as fractions of the window: face card heights, body and vehicle card widths.
constexpr float kCardFaceHeightWithProps = 0.28703704f;
constexpr float kCardFaceHeightPlain = 0.12962963f;
constexpr float kCardBodyWidthWithProps = 0.22395833f;
constexpr float kCardBodyWidthPlain = 0.083333336f;
// What a card leaves free of its list's width or height.
constexpr int kCardListMargin = 11;
// The cards one pass of the event loop builds: a card decodes its pictures.
constexpr int kCardsPerPass = 6;

int CardScaled(int dimension, float fraction)
{
    return int(float(dimension) * fraction);
}

// The face every face card made from a body of the alarm shows.
const FaceInfo& CardFirstFace(const corvane::IntelAlarmInfoStruct& info)
{
    static const FaceInfo s_none{};
    return info.vecFaceInfo.empty() ? s_none : info.vecFaceInfo.front();
}

}  // namespace

bool CMixedTargetDetectionAlarmDlg::IsPreviewed(std::uint32_t idCamera) const
{
    return idCamera != kNoCamera && (idCamera == m_uPreviewCamera1 || idCamera == m_uPreviewCamera2);
}

void CMixedTargetDetectionAlarmDlg::OnNewAlarmComing(MixedTargetDetectionAlarmInfo& struAlarmIn)
{
    if (!m_bStarted || !struAlarmIn.struIntelAlarmInfo.bValid || !IsPreviewed(struAlarmIn.idCamera))
        return;
    // The queued cards share one copy of the record, which owns the pictures.
    const auto alarm = std::make_shared<const MixedTargetDetectionAlarmInfo>(struAlarmIn);
    const corvane::IntelAlarmInfoStruct& info = alarm->struIntelAlarmInfo;
    if (!info.vecFaceInfo.empty())
        AddFaceWid(alarm);
    if (!info.vecHumanInfo.empty())
        AddHumanWid(alarm, true);
    if (!info.vecRiderInfo.empty())
        AddHumanWid(alarm, false);
    if (!info.vecVehicleInfo.empty())
        AddVehicleWid(alarm);
    UpdateObjNum();
}

// A face that belongs to a body or rider is shown with it, not on its own.
void CMixedTargetDetectionAlarmDlg::AddFaceWid(const std::shared_ptr<const MixedTargetDetectionAlarmInfo>& alarm)
{
    if (!m_basic.bShowFace)
        return;
    const std::vector<FaceInfo>& faces = alarm->struIntelAlarmInfo.vecFaceInfo;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        if (faces[i].bLinked)
            continue;
        QueueCard(FaceList, {alarm, FaceElement, i, corvane::INTEL_OBJECT_FACE, m_bFaceProp});
        ++m_nFace;
    }
}

// Human bodies, or non-motor vehicles with their riders: an element with a
// face goes to the face list, any other to the human list.
void CMixedTargetDetectionAlarmDlg::AddHumanWid(const std::shared_ptr<const MixedTargetDetectionAlarmInfo>& alarm,
                                                bool bHumanBodies)
{
    const corvane::IntelAlarmInfoStruct& info = alarm->struIntelAlarmInfo;
    const auto& elements = bHumanBodies ? info.vecHumanInfo : info.vecRiderInfo;
    int& counter = bHumanBodies ? m_nHuman : m_nTwoWheel;
    const bool withProps = bHumanBodies ? m_bHumanProp : m_bNonMotorProp;
    const ElementSource source = bHumanBodies ? HumanElement : RiderElement;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const auto type =
            bHumanBodies
                ? corvane::INTEL_OBJECT_HUMAN
                : corvane::INTEL_ALARM_OBJECT_TYPE(corvane::INTEL_OBJECT_BICYCLE | int(elements[i].bThreeWheel));
        if (elements[i].bHasFace) {
            if (!m_basic.bShowFace)
                continue;
            QueueCard(FaceList, {alarm, source, i, type, m_bFaceProp});
            ++m_nFace;
        } else {
            if (!m_basic.bShowHuman)
                continue;
            QueueCard(HumanList, {alarm, source, i, type, withProps});
        }
        ++counter;
    }
}

void CMixedTargetDetectionAlarmDlg::AddVehicleWid(const std::shared_ptr<const MixedTargetDetectionAlarmInfo>& alarm)
{
    if (!m_basic.bShowCar)
        return;
    for (std::size_t i = 0; i < alarm->struIntelAlarmInfo.vecVehicleInfo.size(); ++i) {
        QueueCard(VehicleList, {alarm, VehicleElement, i, corvane::INTEL_OBJECT_VEHICLE, m_bCarProp});
        ++m_nVehicle;
    }
}

// A card that kMaxCards newer ones of its list would push out is never built.
void CMixedTargetDetectionAlarmDlg::QueueCard(CardList list, PendingCard card)
{
    CardListState& state = m_lists[list];
    state.pending.push_back(std::move(card));
    if (int(state.pending.size()) > kMaxCards) {
        state.pending.pop_front();
        ++state.iSkipped;
    }
    QueueBuildPass();
}

void CMixedTargetDetectionAlarmDlg::QueueBuildPass()
{
    if (m_bBuildQueued)
        return;
    m_bBuildQueued = true;
    QMetaObject::invokeMethod(
        this, [this] { BuildPendingCards(); }, Qt::QueuedConnection);
}

// A few cards per pass, the lists in turn, oldest first: painting and input
// run between passes while a burst is shown.
void CMixedTargetDetectionAlarmDlg::BuildPendingCards()
{
    m_bBuildQueued = false;
    for (int list = 0; list < CardListCount; ++list) {
        CardListState& state = m_lists[list];
        if (state.iSkipped > 0) {
            FOUNDRY_LOG_DEBUG(kCardListLogger, "List %d: %d cards of a burst were pushed out before being shown", list,
                              state.iSkipped);
            state.iSkipped = 0;
        }
    }
    for (int built = 0; built < kCardsPerPass && HasPendingCards();) {
        for (int list = 0; list < CardListCount && built < kCardsPerPass; ++list) {
            std::deque<PendingCard>& pending = m_lists[list].pending;
            if (pending.empty())
                continue;
            const PendingCard card = std::move(pending.front());
            pending.pop_front();
            BuildCard(CardList(list), card);
            ++built;
        }
    }
    if (HasPendingCards())
        QueueBuildPass();
    UpdateShowNoInfo();
}

// The card goes into its list before it is filled.
void CMixedTargetDetectionAlarmDlg::BuildCard(CardList list, const PendingCard& card)
{
    const corvane::IntelAlarmInfoStruct& info = card.alarm->struIntelAlarmInfo;
    const QString& camera = card.alarm->strCameraName;
    if (card.source == FaceElement) {
        const FaceInfo& face = info.vecFaceInfo[card.element];
        if (card.bWithProps) {
            auto* widget = new CFacePropertyWid(this);
            AddToList(list, widget, card);
            widget->SetFaceProp(face, camera);
        } else {
            auto* widget = new CFaceNoPropWid(this);
            AddToList(list, widget, card);
            widget->SetFaceProp(face, camera);
        }
    } else if (card.source == VehicleElement) {
        const auto& vehicle = info.vecVehicleInfo[card.element];
        if (card.bWithProps) {
            auto* widget = new CVehiclePropertyWid(this);
            AddToList(list, widget, card);
            widget->SetProp(vehicle, camera);
        } else {
            auto* widget = new CObjNoPropWid(this);
            AddToList(list, widget, card);
            widget->SetProp(vehicle, camera);
        }
    } else {
        const auto& person = (card.source == HumanElement ? info.vecHumanInfo : info.vecRiderInfo)[card.element];
        if (list == FaceList && card.bWithProps) {
            auto* widget = new CFacePropertyWid(this);
            AddToList(list, widget, card);
            widget->SetHumanProp(person, card.type, CardFirstFace(info), camera);
        } else if (list == FaceList) {
            auto* widget = new CFaceNoPropWid(this);
            AddToList(list, widget, card);
            widget->SetHumanProp(person, card.type, CardFirstFace(info), camera);
        } else if (card.bWithProps) {
            auto* widget = new CObjectPropertyWid(this);
            AddToList(list, widget, card);
            widget->SetHumanProp(person, card.type, camera);
        } else {
            auto* widget = new CObjNoPropWid(this);
            AddToList(list, widget, card);
            widget->SetProp(person, card.type, camera);
        }
    }
}

QSize CMixedTargetDetectionAlarmDlg::CardSize(CardList list, bool bWithProps) const
{
    QSize size;
    if (list == FaceList) {
        size = QSize(m_pUi->scrollContentR->width() - kCardListMargin,
                     CardScaled(height(), bWithProps ? kCardFaceHeightWithProps : kCardFaceHeightPlain));
    } else {
        const QWidget* row = list == HumanList ? m_pUi->listHuman : m_pUi->listCar;
        size = QSize(CardScaled(width(), bWithProps ? kCardBodyWidthWithProps : kCardBodyWidthPlain),
                     row->height() - kCardListMargin);
    }
    // A list not laid out yet has no room: the card waits at no size.
    return size.expandedTo(QSize(0, 0));
}

void CMixedTargetDetectionAlarmDlg::AddToList(CardList list, QWidget* pCard, const PendingCard& card)
{
    if (!pCard)
        return;
    pCard->setFixedSize(CardSize(list, card.bWithProps));
    pCard->setProperty(kCardCameraProperty, uint(card.alarm->idCamera));
    QBoxLayout* layout = m_lists[list].layout;
    layout->addWidget(pCard);
    // The spacer and kMaxCards + 1 cards: the oldest goes.
    if (layout->count() >= kMaxCards + 2) {
        QLayoutItem* oldest = layout->takeAt(1);
        delete oldest->widget();
        delete oldest;
    }
}

void CMixedTargetDetectionAlarmDlg::ClearList(CardList list)
{
    QBoxLayout* layout = m_lists[list].layout;
    while (layout->count() > 1) {
        QLayoutItem* item = layout->takeAt(1);
        delete item->widget();
        delete item;
    }
    m_lists[list].pending.clear();
}

void CMixedTargetDetectionAlarmDlg::DropCameraCards(std::uint32_t idCamera)
{
    for (CardListState& state : m_lists) {
        for (int index = state.layout->count() - 1; index >= 1; --index) {
            QWidget* widget = state.layout->itemAt(index)->widget();
            if (!widget || widget->property(kCardCameraProperty).toUInt() != idCamera)
                continue;
            delete state.layout->takeAt(index);
            delete widget;
        }
        state.pending.erase(
            std::remove_if(state.pending.begin(), state.pending.end(),
                           [idCamera](const PendingCard& card) { return card.alarm->idCamera == idCamera; }),
            state.pending.end());
    }
    UpdateShowNoInfo();
}

bool CMixedTargetDetectionAlarmDlg::HasPendingCards() const
{
    return std::any_of(m_lists.begin(), m_lists.end(),
                       [](const CardListState& state) { return !state.pending.empty(); });
}

int CMixedTargetDetectionAlarmDlg::CardCount(CardList list) const
{
    return m_lists[list].layout->count() - 1;
}

void CMixedTargetDetectionAlarmDlg::UpdateObjNum()
{
    m_pUi->labelFace->setText(QString::number(m_nFace));
    m_pUi->labelHuman->setText(QString::number(m_nHuman));
    m_pUi->labelTwoWheel->setText(QString::number(m_nTwoWheel));
    m_pUi->labelVehicle->setText(QString::number(m_nVehicle));
    m_pUi->labelThreeWheel->setText(QString::number(m_nThreeWheel));
    UpdateShowNoInfo();
}

void CMixedTargetDetectionAlarmDlg::UpdateShowNoInfo()
{
    m_pFaceNoData->setVisible(CardCount(FaceList) == 0);
    m_pBottomNoData->setVisible(CardCount(HumanList) == 0 && CardCount(VehicleList) == 0);
}

void CMixedTargetDetectionAlarmDlg::ResetAlarmShow()
{
    m_nFace = 0;
    m_nVehicle = 0;
    m_nHuman = 0;
    m_nTwoWheel = 0;
    m_nThreeWheel = 0;
    for (int list = 0; list < CardListCount; ++list)
        ClearList(CardList(list));
    UpdateObjNum();
}

}  // namespace Corvane
