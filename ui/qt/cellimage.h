// An image box of the board: shows one picture stretched to its size, in sharp pixel blocks.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace tovrin {

class CellImage : public QWidget {
    Q_OBJECT

public:
    explicit CellImage(QWidget* parent = nullptr);

    // Shows `picture` from now on; a null image shows nothing.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

signals:
    // A left press and release inside the cell. A disabled cell gets no mouse events.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QPixmap blocks_; // picture_ scaled up by whole device pixels
    bool pressed_ = false;
};

} // namespace tovrin
