// The names exported pictures get: numbered where taken, made safe from what
// devices send.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ui/MainWindow/Title/Intelligent/PictureExportNames.h"

namespace corvane::test {
namespace picture_export_names_test {

using namespace Corvane::PictureExportNames;

TEST(PictureExportNames, DeviceNamesStayOneFileInTheFolder)
{
    const struct
    {
        const char* shows;
        QString name;
        QString safe;
    } cases[] = {
        {"a plain name is kept", "20260302_100000_1", "20260302_100000_1"},
        {"slashes cannot climb out", "../../etc/passwd", ".._.._etc_passwd"},
        {"backslashes and drive colons", "C:\\x", "C__x"},
        {"wildcards and quotes", "a*b?c\"d<e>f|g", "a_b_c_d_e_f_g"},
        {"control characters", QString("a") + QChar(0x01) + "b\nc", "a_b_c"},
        {"an empty name", "", "picture"},
        {"only dots", "..", "picture"},
        {"a URL part keeps its name=", "name=ab/cd.jpg", "name=ab_cd.jpg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeFileName(c.name), c.safe) << c.shows;
    EXPECT_EQ(SafeFileName(QString(300, QLatin1Char('x'))).size(), 160) << "bounded";
}

TEST(PictureExportNames, TakenNamesGetTheNextNumber)
{
    QTemporaryDir folder;
    const QString dir = folder.path() + "/";
    QFile(dir + "A.jpg").open(QIODevice::WriteOnly);
    QFile(dir + "A0.jpg").open(QIODevice::WriteOnly);
    int counter = 0;
    EXPECT_EQ(NumberedJpgPath(dir + "A", counter), dir + "A1.jpg");
    EXPECT_EQ(counter, 2) << "the tries counted on";
    // A match file goes on from the count its picture reached.
    QFile(dir + "Amatch.jpg").open(QIODevice::WriteOnly);
    EXPECT_EQ(NumberedJpgPath(dir + "Amatch", counter), dir + "Amatch2.jpg");
    int fresh = 0;
    EXPECT_EQ(NumberedJpgPath(dir + "B.jpg", fresh), dir + "B.jpg") << "no second .jpg";
    QFile(dir + "B.jpg").open(QIODevice::WriteOnly);
    EXPECT_EQ(NumberedJpgPath(dir + "B.jpg", fresh), dir + "B.jpg0.jpg");
    EXPECT_EQ(NumberedJpgPath(dir + "C.JPG", fresh), dir + "C.JPG.jpg") << "case counts";
}

}  // namespace picture_export_names_test
}  // namespace corvane::test
