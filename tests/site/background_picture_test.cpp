// The background picture of picture charts: drawn at the paint size, capped in size.
#include "site_world.h"

#include "site/background_picture.h"

#include <QImage>
#include <QPainter>

namespace {

TEST(BackgroundPicture, DrawsTheLinesOnTheBackgroundAndRefusesAHugePicture)
{
    SiteWorld w;
    w.open(threePersons());
    w.build("I1");
    const QString png = QDir(w.out.path()).filePath(QStringLiteral("bg.png"));
    QString error;
    ASSERT_TRUE(BackgroundPicture::write(*w.chart, {}, png, w.f.p.ui, error))
        << qPrintable(error);
    const QImage image(png);
    ASSERT_EQ(image.size(), w.chart->paintSize);
    const TdrawConnection *line = w.chart->connections.at(0);
    EXPECT_EQ(image.pixelColor((line->xP + line->xP1) / 2, line->yP), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(1, 1).rgb() & 0xFFFFFF, 0xFFFBF0u); // the background colour

    // Other extensions write nothing; a picture beyond the cap is a resource error, not a crash.
    EXPECT_TRUE(BackgroundPicture::write(*w.chart, {}, QDir(w.out.path()).filePath(QStringLiteral("bg.bmp")), w.f.p.ui,
                                         error));
    EXPECT_FALSE(w.exists(QStringLiteral("bg.bmp")));
    w.chart->paintSize = QSize(200000, 100000);
    EXPECT_FALSE(BackgroundPicture::write(*w.chart, {}, png, w.f.p.ui, error));
    EXPECT_TRUE(error.startsWith(
        TUI::Format1(w.f.p.uiText(QStringLiteral("ResourceError")), QStringLiteral("MakeHTMLbackground"))))
        << qPrintable(error);
    EXPECT_TRUE(error.contains(QLatin1String("200000 x 100000 pixels"))) << qPrintable(error);
}

TEST(BackgroundPicture, TreeColoursBlendFromStemToLeavesByGeneration)
{
    SiteWorld w;
    w.open(threePersons());
    w.build("I1");
    QImage image(w.chart->paintSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        BackgroundPicture::drawTreeColors(painter, *w.chart, {true, Colors::rgb(0, 0, 0), Colors::rgb(200, 100, 0)});
    }
    const TtableauNode *root = w.chart->Nodes.at(0), *father = w.chart->Nodes.at(1);
    // Below the proband, outside the parents' smaller ellipses: generation 1 has the stem colour.
    EXPECT_EQ(image.pixelColor(root->xP, root->yP + 200), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(father->xP, father->yP), QColor(100, 50, 0)); // halfway of 2 generations
}

} // namespace
