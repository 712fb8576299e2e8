// Tovrin's entry: opens the puzzle window and runs the event loop.
#include "frmtovrin.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    // Whole device pixel ratios keep every picture pixel a block of equal device pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tovrin"));
    QApplication::setApplicationVersion(QStringLiteral(TOVRIN_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tovrin"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/org.example.Tovrin-48.png"));
    icon.addFile(QStringLiteral(":/icons/org.example.Tovrin-256.png"));
    QApplication::setWindowIcon(icon);
    tovrin::FrmTovrin window;
    window.show();
    return app.exec();
}
