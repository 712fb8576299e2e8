// Tovrin's entry: opens the puzzle window and runs the event loop.
#include "frmtovrin.h"
#include "language.h"
#include "qtpictures.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QProxyStyle>

namespace {

// The menu bar asks for its overflow button's icon as it is made, and reading that icon probes
// every image plugin. With two commands the button never shows, so it needs no icon.
class NoOverflowIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton ||
            icon == SP_ToolBarVerticalExtensionButton) {
            return {};
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

} // namespace

int main(int argc, char* argv[]) {
    // Whole device pixel ratios keep every picture pixel a block of equal device pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // The game takes no text, so an input method plugin would be loaded for nothing.
    qputenv("QT_IM_MODULE", "none");
    QApplication app(argc, argv);
    QApplication::setStyle(new NoOverflowIconStyle);
    // The settings' folder and file: Tovrin/Tovrin.conf.
    QApplication::setOrganizationName(QStringLiteral("Tovrin"));
    QApplication::setApplicationName(QStringLiteral("Tovrin"));
    QApplication::setApplicationVersion(QStringLiteral(TOVRIN_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tovrin"));
    QIcon icon;
    for (int size : {48, 128}) {
        icon.addPixmap(QPixmap::fromImage(tovrin::toQImage(tovrin::tovrinIconImage(size))));
    }
    QApplication::setWindowIcon(icon);
    // The player's languages, best first, from LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
    tovrin::useLanguage(QLocale::system().uiLanguages());
    tovrin::FrmTovrin window;
    window.show();
    return app.exec();
}
