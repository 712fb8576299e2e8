// Tovrin's entry: answers --help and --version, or opens the puzzle window and runs the event
// loop.
#include "frmtovrin.h"
#include "language.h"
#include "options.h"
#include "qtpictures.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QProxyStyle>
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Qt's own command-line options (QGuiApplication's, QApplication's and X11's), which it takes
// from the arguments itself: a session manager restarts the game with -session.
constexpr tovrin::options::ToolkitOption kQtOptions[] = {
    {"-platform", true},        {"-platformpluginpath", true},
    {"-platformtheme", true},   {"-plugin", true},
    {"-qwindowgeometry", true}, {"-qwindowtitle", true},
    {"-qwindowicon", true},     {"-session", true},
    {"-display", true},         {"-geometry", true},
    {"-style", true},           {"-stylesheet", true},
    {"-reverse", false},        {"-widgetcount", false},
    {"-nograb", false},         {"-dograb", false},
    {"-sync", false},
};

// Answers an option before anything opens a display: QLocale reads the player's languages from
// the environment alone, as the window does.
int answer(const tovrin::options::Parsed& parsed, std::string_view program) {
    using tovrin::options::Request;
    tovrin::useLanguage(QLocale::system().uiLanguages());
    if (parsed.request == Request::Wrong) {
        std::fputs(tovrin::options::wrongArgumentText(program, parsed.argument).c_str(), stderr);
        return tovrin::options::kExitWrongArgument;
    }
    const std::string text = parsed.request == Request::Help
                                 ? tovrin::options::helpText(program)
                                 : tovrin::options::versionText(TOVRIN_VERSION);
    std::fputs(text.c_str(), stdout);
    // A full disk or a closed pipe is a failure to answer.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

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
    const std::vector<std::string_view> args(argv + std::min(argc, 1), argv + argc);
    const auto parsed = tovrin::options::parse(args, kQtOptions);
    if (parsed.request != tovrin::options::Request::Play) {
        const std::string_view path = argc > 0 && argv[0][0] != '\0' ? argv[0] : "tovrin";
        return answer(parsed, path.substr(path.find_last_of('/') + 1));
    }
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
