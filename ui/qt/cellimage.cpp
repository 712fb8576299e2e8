// Scales pictures by whole device pixels: smoothing, or blocks of mixed sizes at fractional
// scale factors, would blur the pixel art.
#include "cellimage.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tovrin {
namespace {

// Rounding noise in the device transform, far below a pixel.
constexpr qreal kSlack = 1e-6;

// Presents a cell to assistive technology as a button that can be pressed without the
// keyboard focus, so the cells keep out of the tab order.
class CellAccessible : public QAccessibleWidget {
public:
    explicit CellAccessible(CellImage* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && widget()->isEnabled()) {
            emit static_cast<CellImage*>(widget())->clicked();
        }
    }
};

QAccessibleInterface* cellAccessible(const QString&, QObject* object) {
    auto* cell = qobject_cast<CellImage*>(object);
    return cell ? new CellAccessible(cell) : nullptr;
}

} // namespace

CellImage::CellImage(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    static const bool installed = [] {
        QAccessible::installFactory(cellAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void CellImage::setPicture(const QImage& picture) {
    picture_ = picture;
    blocks_ = QPixmap();
    update();
}

void CellImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    // At a fractional ratio the cell may start mid-pixel; use the whole device pixels it covers.
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = toDevice.m11();
    const QPointF origin = toDevice.map(QPointF(0, 0));
    const QPointF end = toDevice.map(QPointF(width(), height()));
    const QPoint first(static_cast<int>(std::ceil(origin.x() - kSlack)),
                       static_cast<int>(std::ceil(origin.y() - kSlack)));
    const QPoint last(static_cast<int>(std::floor(end.x() + kSlack)),
                      static_cast<int>(std::floor(end.y() + kSlack)));
    const QSize device(last.x() - first.x(), last.y() - first.y());
    const int block = std::max(
        1, std::min(device.width() / picture_.width(), device.height() / picture_.height()));
    const QSize scaled = picture_.size() * block;
    if (blocks_.isNull() || blocks_.size() != scaled || blocks_.devicePixelRatio() != ratio) {
        blocks_ = QPixmap::fromImage(
            picture_.scaled(scaled, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        blocks_.setDevicePixelRatio(ratio);
    }

    // Where whole blocks leave a margin, it takes the picture's own background.
    const QPoint start = first + QPoint((device.width() - scaled.width()) / 2,
                                        (device.height() - scaled.height()) / 2);
    if (scaled != device) {
        painter.fillRect(rect(), picture_.pixelColor(0, 0));
    }
    painter.drawPixmap((QPointF(start) - origin) / ratio, blocks_);
}

void CellImage::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void CellImage::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        emit clicked();
    }
}

} // namespace tovrin
