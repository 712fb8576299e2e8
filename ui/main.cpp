// Tovrin's entry: opens the puzzle window and runs the event loop.
#include "frmtovrin.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Whole device pixel ratios keep every picture pixel a block of equal device pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    tovrin::FrmTovrin window;
    window.show();
    return app.exec();
}
