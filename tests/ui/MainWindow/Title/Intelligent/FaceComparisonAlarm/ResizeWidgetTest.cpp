#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/ResizeWidget.h"

#include <gtest/gtest.h>

#include <QSize>

#include <vector>

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/ResizeFrame.h"

namespace corvane::test {
namespace resize_widget_test {

// Both containers behave alike: one signal per resize event, sent when the
// new size is already in place.
template <class Container>
class ResizeWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_container = new Container(&m_host);
        m_container->setGeometry(0, 0, 100, 50);
        QObject::connect(m_container, &Container::SignalResizeEvent, m_container,
                         [this] { m_seen.push_back(m_container->size()); });
        m_host.resize(400, 300);
        m_host.show();
        m_seen.clear();
    }

    QWidget m_host;
    Container* m_container = nullptr;
    // The container's size each time it signalled.
    std::vector<QSize> m_seen;
};

using Containers = ::testing::Types<Corvane::CResizeWidget, Corvane::CResizeFrame>;
TYPED_TEST_SUITE(ResizeWidgetTest, Containers);

TYPED_TEST(ResizeWidgetTest, EachResizeSignalsOnceWithTheNewSizeInPlace)
{
    struct ResizeCase
    {
        const char* name;
        std::vector<QSize> sizes;
        std::vector<QSize> seen;
    };
    const ResizeCase cases[] = {
        {"one resize", {{120, 60}}, {{120, 60}}},
        {"two resizes in a row are not merged", {{130, 70}, {90, 40}}, {{130, 70}, {90, 40}}},
        {"the same size again is no resize", {{90, 40}}, {}},
    };
    for (const ResizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        this->m_seen.clear();
        for (const QSize& size : c.sizes)
            this->m_container->resize(size);
        EXPECT_EQ(this->m_seen, c.seen);
    }
}

TYPED_TEST(ResizeWidgetTest, AMoveIsNoResize)
{
    this->m_container->move(30, 20);
    EXPECT_TRUE(this->m_seen.empty());
}

}  // namespace resize_widget_test
}  // namespace corvane::test
