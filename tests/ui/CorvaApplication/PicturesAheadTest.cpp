// The page icons decoded ahead: the idle slices decode the resource folders'
// pictures into the pixmap cache, and a later load gives the picture a load
// of its own would give, also when the picture or the cache changed since.
#include "ui/CorvaApplication/PicturesAhead.h"

#include <gtest/gtest.h>

#include <functional>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QPixmapCache>
#include <QTemporaryDir>

namespace corvane::test {
namespace pictures_ahead_test {

using Corvane::CPicturesAhead;

const QString kPanelIcons = QStringLiteral(":/Corvane/ControlPanel/Images/ControlPanel");

QStringList PicturesOf(const QString& folder)
{
    QStringList paths;
    const QDir directory(folder);
    for (const QString& file : directory.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
        paths.append(directory.filePath(file));
    return paths;
}

// Runs the idle slices until nothing is pending, at most once a picture.
void RunSlices(const CPicturesAhead& pictures, int most)
{
    for (int i = 0; i <= most && pictures.Pending() > 0; ++i)
        QCoreApplication::processEvents();
}

bool SavePicture(const QString& path, const QSize& size, Qt::GlobalColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

class PicturesAheadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_nCacheLimit = QPixmapCache::cacheLimit();
        QPixmapCache::clear();
    }
    void TearDown() override
    {
        QPixmapCache::setCacheLimit(m_nCacheLimit);
        QPixmapCache::clear();
    }

    int m_nCacheLimit = 0;
};

TEST_F(PicturesAheadTest, ListsOnlyTheResourcePicturesAndDecodesThemInIdleSlices)
{
    QTemporaryDir files;
    ASSERT_TRUE(SavePicture(files.filePath("On disk.png"), {4, 4}, Qt::red));
    const QStringList panel = PicturesOf(kPanelIcons);
    ASSERT_FALSE(panel.isEmpty());

    CPicturesAhead pictures;
    pictures.Start({kPanelIcons, QStringLiteral(":/No/Such/Folder"), files.path()});
    EXPECT_EQ(pictures.Pending(), panel.size());
    RunSlices(pictures, panel.size());
    EXPECT_EQ(pictures.Pending(), 0);
    for (const QString& path : panel)
        EXPECT_EQ(QPixmap(path).toImage(), QImage(path).convertToFormat(QPixmap(path).toImage().format()))
            << path.toStdString();
}

// A later load gives what a load of its own gives: the step builds afresh
// whatever changed since the preparation.
TEST_F(PicturesAheadTest, ALaterLoadGivesThePictureAsItIsThen)
{
    QTemporaryDir files;
    const QString onDisk = files.filePath("Icon.png");
    const QString resource = PicturesOf(kPanelIcons).value(0);
    ASSERT_FALSE(resource.isEmpty());
    struct Case
    {
        const char* name;
        QString path;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"resource picture, nothing changed", resource, [] {}},
        {"resource picture, cache emptied since", resource, [] { QPixmapCache::clear(); }},
        {"picture on disk, rewritten since", onDisk,
         [&onDisk] {
             ASSERT_TRUE(SavePicture(onDisk, {6, 3}, Qt::blue));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPixmapCache::clear();
        ASSERT_TRUE(SavePicture(onDisk, {4, 4}, Qt::red));
        CPicturesAhead pictures;
        pictures.Start({kPanelIcons, files.path()});
        RunSlices(pictures, pictures.Pending());
        c.change();
        const QImage loaded = QPixmap(c.path).toImage();
        EXPECT_EQ(loaded, QImage(c.path).convertToFormat(loaded.format()));
    }
}

TEST_F(PicturesAheadTest, NothingIsDecodedAfterStop)
{
    CPicturesAhead pictures;
    pictures.Start({kPanelIcons});
    const int listed = pictures.Pending();
    ASSERT_GT(listed, 1);
    pictures.Stop();
    RunSlices(pictures, listed);
    EXPECT_EQ(pictures.Pending(), listed);
}

// Never more than half the cache: what the client cached itself stays.
TEST_F(PicturesAheadTest, StopsAtHalfTheCache)
{
    QPixmapCache::setCacheLimit(1);
    CPicturesAhead pictures;
    pictures.Start({kPanelIcons});
    const int listed = pictures.Pending();
    ASSERT_GT(listed, 1);
    RunSlices(pictures, listed);
    EXPECT_EQ(pictures.Pending(), listed - 1);
}

}  // namespace pictures_ahead_test
}  // namespace corvane::test
