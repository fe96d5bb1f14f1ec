#pragma once

#include <memory>

#include <QObject>
#include <QVector>

#include "CorvaPlayWindow/controller/RuleArea/RuleAreaRecords.h"

class DrawRuleByGDI;
class QPoint;
class QWidget;

// The region polygons of the intrusion and region-entrance rules while they
// are edited: a copy of the four polygons, the one being edited, the rule
// space's size and the draw method whose range test the rule-area
// controller asks. GUI thread.
class CEnterRegionHandler : public QObject
{
    Q_OBJECT

public:
    explicit CEnterRegionHandler(QWidget* parent);
    ~CEnterRegionHandler() override;

    bool RegisterDrawMethod(int width, int height);
    void SetID(int id);
    int GetID() const { return m_iCurrent; }
    void SetDrawAction(bool drawing) { m_bDrawAction = drawing; }
    bool GetDrawAction() const { return m_bDrawAction; }
    void SetPoint(QVector<tagCORVA_POLYGON_EX>& polygons);
    void SetPoint(tagCORVA_POLYGON_EX& polygon);
    const QVector<tagCORVA_POLYGON_EX>& Polygons() const { return m_vecPolygons; }
    bool CheckCurPointRange(QPoint& point) const;
    void Draw(void*& pDC);

private:
    std::unique_ptr<DrawRuleByGDI> m_pDrawMethod;
    QVector<tagCORVA_POLYGON_EX> m_vecPolygons;
    int m_iCurrent = -1;
    int m_iWidth = 0;
    int m_iHeight = 0;
    bool m_bDrawAction = false;
};
