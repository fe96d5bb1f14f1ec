// Segments drawn onto the current surface: kept, and painted stretched over
// the surface's painter.
#include "CorvaGUIToolkit/DrawWithOpenGL.h"

#include <gtest/gtest.h>

#include <thread>

#include <QImage>
#include <QPainter>

namespace draw_with_opengl_test {

using CorvaGUIToolkit::CDrawWithOpenGL;

TEST(DrawWithOpenGLTest, SegmentsArePaintedStretchedOverTheSurface)
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        CDrawWithOpenGL::CSurface surface(&painter);
        CDrawWithOpenGL drawer;
        drawer.SetColor(255, 0, 0);
        drawer.SetLineWidth(2);
        // A space of 100 x 50 pixels over a 200 x 100 picture.
        drawer.DrawLine(QPoint(10, 25), QPoint(90, 25), 100, 50);
        ASSERT_EQ(surface.Lines().size(), 1u);
        EXPECT_EQ(surface.Lines()[0].color, QColor(255, 0, 0));
        EXPECT_EQ(surface.Lines()[0].lineWidth, 2);
    }
    EXPECT_EQ(picture.pixelColor(100, 50), QColor(255, 0, 0)) << "the middle of the stretched segment";
    EXPECT_EQ(picture.pixelColor(10, 50), QColor(Qt::black)) << "left of where it begins";
}

TEST(DrawWithOpenGLTest, WithoutASurfaceOnTheThreadNothingIsDrawn)
{
    CDrawWithOpenGL::CSurface surface(nullptr);
    std::thread other([] {
        CDrawWithOpenGL drawer;
        drawer.DrawLine(QPoint(0, 0), QPoint(1, 1), 10, 10);
    });
    other.join();
    EXPECT_TRUE(surface.Lines().empty()) << "another thread's pass is not this one";
    {
        CDrawWithOpenGL::CSurface inner(nullptr);
        CDrawWithOpenGL().DrawLine(QPoint(0, 0), QPoint(1, 1), 10, 10);
        EXPECT_EQ(inner.Lines().size(), 1u);
    }
    CDrawWithOpenGL().DrawLine(QPoint(0, 0), QPoint(1, 1), 0, 10);
    EXPECT_TRUE(surface.Lines().empty()) << "a space of no size draws nothing";
    CDrawWithOpenGL().DrawLine(QPoint(0, 0), QPoint(1, 1), 10, 10);
    EXPECT_EQ(surface.Lines().size(), 1u) << "the outer pass is current again";
}

}  // namespace draw_with_opengl_test
