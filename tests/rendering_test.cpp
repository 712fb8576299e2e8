// The board as the window paints it: every picture pixel a block of equal device pixels,
// whatever the screen's scale factor (set through QT_SCREEN_SCALE_FACTORS by CTest).
#include "frmtovrin.h"

#include <QTest>
#include <cmath>

using namespace tovrin;

// A Qt Test case whose single slot is run by QTEST_MAIN below.
class RenderingTest : public QObject {
    Q_OBJECT

private slots:
    void everyPicturePixelIsOneSharpBlock();
};

// The expected image is built from the cell's own picture, so this passes for any picture, as long
// as it is scaled by whole blocks and centred on white.
void RenderingTest::everyPicturePixelIsOneSharpBlock() {
    FrmTovrin window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // grab() returns device pixels; this ratio converts the cells' logical positions to them.
    const qreal ratio = window.devicePixelRatioF();
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    qInfo("device pixel ratio %g", ratio);

    int boardBlock = 0;
    for (Cell c : kCells) {
        const CellImage* cell = window.imgGrid(c);
        const QImage& picture = cell->picture();
        QVERIFY(!picture.isNull());
        const QRectF area(QPointF(cell->mapTo(&window, QPoint(0, 0))) * ratio,
                          QSizeF(cell->size()) * ratio);
        // Ceil on the leading edges and floor on the trailing edges drop any device pixel the cell
        // only partly covers.
        const int left = static_cast<int>(std::ceil(area.left()));
        const int top = static_cast<int>(std::ceil(area.top()));
        const int right = static_cast<int>(std::floor(area.right()));   // exclusive
        const int bottom = static_cast<int>(std::floor(area.bottom())); // exclusive
        // The shorter side decides, so a cell that is wider than it is high still gets square
        // blocks.
        const int block = std::min(right - left, bottom - top) / picture.width();
        // Zero marks that no cell has been seen yet; after the first cell, every block is compared
        // with it.
        if (boardBlock == 0) {
            boardBlock = block;
        }
        QCOMPARE(block, boardBlock);

        // The picture sits centred in whole blocks; any margin is the picture's white.
        const int marginX = (right - left - block * picture.width()) / 2;
        const int marginY = (bottom - top - block * picture.height()) / 2;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                // Dividing by block maps each run of block device pixels to one picture pixel:
                // with block 3, offsets 0 to 2 give picture pixel 0.
                const int px = (x - left - marginX) / block;
                const int py = (y - top - marginY) / block;
                const bool inside = x - left >= marginX && y - top >= marginY &&
                                    px < picture.width() && py < picture.height();
                const QRgb expected = inside ? picture.pixel(px, py) : qRgb(255, 255, 255);
                if (shot.pixel(x, y) != expected) {
                    QFAIL(qPrintable(
                        QStringLiteral("cell %1, device pixel (%2, %3): %4, not %5")
                            .arg(c)
                            .arg(x - left)
                            .arg(y - top)
                            .arg(QColor(shot.pixel(x, y)).name(), QColor(expected).name())));
                }
            }
        }
    }
}

// Builds the application and runs the slot; the moc file carries the Q_OBJECT code.
QTEST_MAIN(RenderingTest)
#include "rendering_test.moc"
