// The core's pictures as the Qt windows get them: the same pixels, transparency kept, and the
// board pictures indexed as their few colours allow.
#include "frmtovrin.h"
#include "qtpictures.h"

#include <QTest>

using namespace tovrin;

// A QtTest class with one data-driven slot over every picture, plus checks of the window's own
// copies and of an image with too many colours to index.
class QtPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void keepEveryPixel_data();
    void keepEveryPixel();
    void theWindowHoldsTheCorePictures();
    void manyColoursStayThirtyTwoBit();
};

namespace {

// The first pixel where `image` differs from `picture`, or an empty string.
QString firstDifference(const QImage& image, const PixelImage& picture) {
    // Sizes are compared first, so the pixel loops never read outside either image. The message
    // gives the QImage's size.
    if (image.width() != picture.width || image.height() != picture.height) {
        return QStringLiteral("size %1 x %2").arg(image.width()).arg(image.height());
    }
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Pixels are compared as ARGB values in row-major order. The first mismatch is
            // reported with both values as eight hex digits.
            if (image.pixel(x, y) != picture.pixel(x, y)) {
                return QStringLiteral("(%1, %2): %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(image.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(picture.pixel(x, y), 8, 16, QLatin1Char('0'));
            }
        }
    }
    return {};
}

} // namespace

void QtPicturesTest::keepEveryPixel_data() {
    QTest::addColumn<int>("which"); // 0..17 board picture, 18 cursor, 48 and 128 icon
    for (int k = 0; k <= 17; ++k) {
        QTest::addRow("picture %d", k) << k;
    }
    QTest::newRow("cursor") << 18;
    QTest::newRow("icon 48") << 48;
    QTest::newRow("icon 128") << 128;
}

void QtPicturesTest::keepEveryPixel() {
    QFETCH(int, which);
    // Rows 0..17 take a board picture, 18 the cursor, and any other value is passed on to
    // tovrinIconImage.
    const PixelImage picture = which <= 17   ? boardPicture(which)
                               : which == 18 ? authorCursorImage()
                                             : tovrinIconImage(which);
    QVERIFY(!picture.isNull());
    const QImage full = toQImage(picture);
    // The full conversion must always be 32-bit ARGB and match pixel for pixel.
    QCOMPARE(full.format(), QImage::Format_ARGB32);
    QCOMPARE(firstDifference(full, picture), QString());
    const QImage indexed = toIndexedQImage(picture);
    QCOMPARE(firstDifference(indexed, picture), QString());
    // Board pictures must become 8-bit indexed, and their top-left pixel opaque white.
    if (which <= 17) {
        QCOMPARE(indexed.format(), QImage::Format_Indexed8);
        QCOMPARE(indexed.pixel(0, 0), qRgb(255, 255, 255));
    }
    // A default PixelImage must give a null QImage from both conversions.
    QVERIFY(toQImage(PixelImage{}).isNull());
    QVERIFY(toIndexedQImage(PixelImage{}).isNull());
}

// The window is built but not shown. Each picture it holds must equal the core's.
void QtPicturesTest::theWindowHoldsTheCorePictures() {
    FrmTovrin window;
    for (int k = 0; k < kPictureCount; ++k) {
        QCOMPARE(firstDifference(window.imgSrc(static_cast<Picture>(k)), boardPicture(k)),
                 QString());
    }
}

void QtPicturesTest::manyColoursStayThirtyTwoBit() {
    // 32 x 9 = 288 distinct opaque colours, more than the 256 an 8-bit index holds. The indexed
    // conversion must therefore stay ARGB32 and still keep every pixel.
    PixelImage ramp{32, 9, {}};
    for (std::uint32_t i = 0; i < 32 * 9; ++i) {
        // Alpha is fully opaque while the low bits count 0..287 (0x11F), so every pixel differs.
        ramp.argb.push_back(0xFF000000 | i);
    }
    const QImage image = toIndexedQImage(ramp);
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    QCOMPARE(firstDifference(image, ramp), QString());
}

QTEST_MAIN(QtPicturesTest)
#include "qtpictures_test.moc"
