// A deferred icon answers as the icon Qt makes of the same file, but reads
// the picture only when it is first drawn.
#include "CorvaGUIToolkit/DeferredIcon.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

namespace {

using CorvaGUIToolkit::DeferredIcon;

class DeferredIconTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString Picture(const QString& name, const QSize& size, QRgb colour) const
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    QString File(const QString& name, const QByteArray& content) const
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    QTemporaryDir m_dir;
};

TEST_F(DeferredIconTest, AnswersAsTheIconOfTheSameFile)
{
    const QString path = Picture(QStringLiteral("wide.png"), {40, 16}, qRgba(200, 30, 30, 255));
    const QIcon deferred = DeferredIcon(path);
    const QIcon eager(path);
    ASSERT_FALSE(deferred.isNull());
    EXPECT_EQ(deferred.availableSizes(), eager.availableSizes());
    for (const QSize& asked : {QSize(16, 16), QSize(40, 16), QSize(80, 80)}) {
        EXPECT_EQ(deferred.actualSize(asked), eager.actualSize(asked)) << asked.width();
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected}) {
            EXPECT_EQ(deferred.pixmap(asked, mode).toImage(), eager.pixmap(asked, mode).toImage())
                << asked.width() << " mode " << mode;
        }
    }
    QImage painted(40, 16, QImage::Format_ARGB32);
    painted.fill(Qt::transparent);
    QPainter painter(&painted);
    deferred.paint(&painter, painted.rect());
    painter.end();
    EXPECT_EQ(painted.pixel(20, 8), qRgba(200, 30, 30, 255));
    const QIcon copy = deferred;
    EXPECT_EQ(copy.pixmap(40, 16).toImage(), eager.pixmap(40, 16).toImage()) << "a copy draws the same";
}

TEST_F(DeferredIconTest, AFileWithoutAReadablePictureGivesANullIcon)
{
    const struct
    {
        const char* name;
        QString path;
    } cases[] = {
        {"missing file", m_dir.filePath(QStringLiteral("missing.png"))},
        {"not a picture", File(QStringLiteral("text.png"), "no picture here")},
        {"empty file", File(QStringLiteral("empty.png"), QByteArray())},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(DeferredIcon(c.path).isNull()) << c.name;
}

TEST_F(DeferredIconTest, ThePictureIsReadWhenFirstDrawn)
{
    const QString path = Picture(QStringLiteral("flag.png"), {24, 12}, qRgb(0, 0, 200));
    const QIcon icon = DeferredIcon(path);
    ASSERT_FALSE(icon.isNull());
    // Replaced before the first drawing, the picture shows as it is then.
    ASSERT_TRUE(QFile::remove(path));
    Picture(QStringLiteral("flag.png"), {24, 12}, qRgb(0, 150, 0));
    EXPECT_EQ(icon.pixmap(24, 12).toImage().pixel(5, 5), qRgb(0, 150, 0));
}

}  // namespace
