#pragma once

#include <memory>

#include <QObject>
#include <QVector>

#include "CorvaPlayWindow/controller/RuleArea/RuleAreaRecords.h"

class DrawRuleByGDI;
class QPoint;
class QWidget;
struct tagCORVA_LINE_SEGMENT;

// The crossing lines of the line-crossing rule while they are edited: a copy
// of the four lines, the one being edited, the rule space's size and the
// draw method whose tests the rule-area controller asks. GUI thread.
class CTraversePlaneHandler : QObject
{
public:
    explicit CTraversePlaneHandler(QWidget* parent);
    ~CTraversePlaneHandler() override;

    // Stores the size; the draw method is made on the first call.
    bool RegisterDrawMethod(int width, int height);
    // -1 leaves the current number.
    void SetID(int id);
    int GetID() const { return m_iCurrent; }
    // The first four of the list over the handler's.
    void SetPoint(QVector<tagCORVA_LINE_EX>& lines);
    // The line of the current number.
    void SetPoint(tagCORVA_LINE_EX& line);
    const QVector<tagCORVA_LINE_EX>& Lines() const { return m_vecLines; }
    bool CheckCurPointRange(QPoint& point) const;
    bool CheckPointInLine(QPoint& point, tagCORVA_LINE_SEGMENT& segment) const;
    void SetDrawModeType(int type) { m_iDrawModeType = type; }
    int GetDrawModeType() const { return m_iDrawModeType; }
    void Draw(void*& pDC);

private:
    std::unique_ptr<DrawRuleByGDI> m_pDrawMethod;
    QVector<tagCORVA_LINE_EX> m_vecLines;
    int m_iCurrent = -1;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iDrawModeType = 2;
};
