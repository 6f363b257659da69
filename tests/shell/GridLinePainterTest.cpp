#include "GridLinePainter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace corvane;

namespace {

// Paints one cell's lines on white and reports each edge's colour:
// top, bottom, left, right, sampled away from the corners.
struct Edges
{
    QColor top, bottom, left, right;
};

Edges paintedEdges(const GridLineLook &look, const QColor &line)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paintGridLines(&painter, image.rect(), look, line);
    }
    return {image.pixelColor(20, 0), image.pixelColor(20, 19), image.pixelColor(0, 10),
            image.pixelColor(39, 10)};
}

bool isWhite(const QColor &c)
{
    return c == QColor(Qt::white);
}

} // namespace

TEST(GridLinePainterTest, EachStyleDrawsItsEdges)
{
    const QColor line(100, 100, 100);
    struct Case
    {
        quint8 style;
        bool top, bottom, left, right;
    };
    // Flat lines need only the bottom and right edge of each cell; sunken and raised ones
    // pair a dark and a light edge, so they draw all four.
    const Case cases[] = {
        {1, false, true, false, true},   {2, true, true, true, true},
        {3, true, true, true, true},     {4, false, true, false, false},
        {5, true, true, false, false},   {6, true, true, false, false},
        {8, false, false, false, true},  {9, false, false, true, true},
        {10, false, false, true, true},  {13, false, true, false, true},
        {0, false, false, false, false},
    };
    for (const Case &c : cases) {
        const Edges e = paintedEdges(gridLineLookOf(c.style, 1), line);
        EXPECT_EQ(!isWhite(e.top), c.top) << int(c.style);
        EXPECT_EQ(!isWhite(e.bottom), c.bottom) << int(c.style);
        EXPECT_EQ(!isWhite(e.left), c.left) << int(c.style);
        EXPECT_EQ(!isWhite(e.right), c.right) << int(c.style);
    }
}

TEST(GridLinePainterTest, SunkenAndRaisedEdgesAreMirrored)
{
    const QColor line(100, 100, 100);
    const Edges flat = paintedEdges(gridLineLookOf(1, 1), line);
    EXPECT_EQ(flat.bottom, line);
    const Edges inset = paintedEdges(gridLineLookOf(2, 1), line);
    const Edges raised = paintedEdges(gridLineLookOf(3, 1), line);
    EXPECT_LT(inset.top.lightness(), inset.bottom.lightness());
    EXPECT_LT(inset.left.lightness(), inset.right.lightness());
    EXPECT_EQ(raised.top, inset.bottom);
    EXPECT_EQ(raised.bottom, inset.top);
}

TEST(GridLinePainterTest, ExplorerLinesAreDotted)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paintGridLines(&painter, image.rect(), gridLineLookOf(12, 1), Qt::black);
    }
    int dark = 0;
    for (int x = 0; x < 40; ++x)
        dark += image.pixelColor(x, 19) == QColor(Qt::black) ? 1 : 0;
    EXPECT_GT(dark, 5);
    EXPECT_LT(dark, 35);
}
