// The windows at every scale factor (set through QT_SCREEN_SCALE_FACTORS by CTest): each
// picture pixel a block of equal device pixels, and the dialog's texts unclipped.
#include "frmauthtovrin.h"
#include "frmtovrin.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cmath>

using namespace tovrin;

// A Qt Test case: each private slot runs as one test function, and QTEST_MAIN below runs them in
// the order they are declared.
class RenderingTest : public QObject {
    Q_OBJECT

private slots:
    // Grabs the shown window and checks each device pixel of every board cell against that cell's
    // picture, scaled by one whole factor that is the same for all cells.
    void everyPicturePixelIsOneSharpBlock();
    void authorTextsFitTheirControls();
};

void RenderingTest::everyPicturePixelIsOneSharpBlock() {
    FrmTovrin window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Can be fractional, such as 1.25; the grab is in device pixels, so each cell's logical
    // geometry is multiplied by this.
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
        // Rounding inward keeps only the device pixels wholly inside the cell: a cell at logical x
        // 10 starts at 12.5 when the ratio is 1.25, so its first whole pixel is 13.
        const int left = static_cast<int>(std::ceil(area.left()));
        const int top = static_cast<int>(std::ceil(area.top()));
        const int right = static_cast<int>(std::floor(area.right()));   // exclusive
        const int bottom = static_cast<int>(std::floor(area.bottom())); // exclusive
        // The largest block that fits the shorter side. For example, 100 device pixels and a
        // 32-pixel-wide picture give block 3, with 4 pixels left over.
        const int block = std::min(right - left, bottom - top) / picture.width();
        // The first cell sets the board's block, and every later cell must match it.
        if (boardBlock == 0) {
            boardBlock = block;
        }
        QCOMPARE(block, boardBlock);

        // The picture sits centred in whole blocks; any margin is the picture's white.
        const int marginX = (right - left - block * picture.width()) / 2;
        // With 4 spare pixels the margin is 2 on each side; an odd remainder leaves its extra
        // pixel at the right or bottom.
        const int marginY = (bottom - top - block * picture.height()) / 2;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                // Inside the margin the offset is negative and the division rounds toward zero,
                // giving 0, so the inside test checks the offset itself and not px.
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

void RenderingTest::authorTextsFitTheirControls() {
    FrmAuthTovrin dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect inside = dialog.rect();
    // Starts at -1 so that the first label passes the overlap check at any x.
    int right = -1;
    for (const char* name : {"Label1", "Label4"}) {
        auto* label = dialog.findChild<QLabel*>(name);
        // Flags 0 measure the caption as plain text, in the label's own font.
        const QSize needed = label->fontMetrics().size(0, label->text());
        QVERIFY2(label->width() >= needed.width() && label->height() >= needed.height(), name);
        QVERIFY2(inside.contains(label->geometry()), name);
        // Labels are visited left to right; geometry().right() is the last column the label
        // covers, inclusive.
        QVERIFY2(label->x() > right, name); // no overlap with the label before
        right = label->geometry().right();
    }
    auto* ok = dialog.findChild<QPushButton*>("CmdOK");
    // TextShowMnemonic measures the caption with its "&" dropped, as the button draws it.
    const QSize needed = ok->fontMetrics().size(Qt::TextShowMnemonic, ok->text());
    // The width needs more than 8 pixels to spare, but the height only needs more than the text.
    QVERIFY(ok->width() > needed.width() + 8);
    QVERIFY(ok->height() > needed.height());
    QVERIFY(inside.contains(ok->geometry()));
}

// QTEST_MAIN creates the QApplication that the widgets need, and the moc include supplies the
// meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_MAIN(RenderingTest)
#include "rendering_test.moc"
