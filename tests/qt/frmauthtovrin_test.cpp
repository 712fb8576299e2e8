// The author dialog, opened as a player opens it: through "Author" in the puzzle window.
#include "controls.h"
#include "frmauthtovrin.h"
#include "frmtovrin.h"
#include "qtpictures.h"
#include "twips.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointingDevice>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

using namespace tovrin;

namespace {

// What a test saw while the dialog was open; checked once the modal display has ended.
struct Seen {
    bool opened = false;
    bool modal = false;
    bool titleBar = true;
    QPoint pos;
    QSize size;
    QRect screen;
    QColor face;
    QString label1, label4, ok, okTip, label1Tip, label4Tip;
    bool okDefault = false;
    bool labelsBold = false;
    QRect label1Box, label4Box;
    int label1Text = 0, label4Text = 0; // the width of each text in its label's font
    QString labelFace;
    Qt::CursorShape cursorShape = Qt::ArrowCursor;
    QPoint hotSpot;
    QImage cursor;
    bool okPressed = false;
    QString spokenOK, spokenLabel1, spokenLabel4;
    bool answeredFirst = false; // the command returned before the dialog opened
    QString name;
    QAccessible::Role role = QAccessible::NoRole;
};

enum class Closer { ClickOK, Enter, Esc };
enum class Opener { Trigger, AccessibleAction };

// Opens the dialog through the menu command, runs `whileOpen`, then closes it with `closer`.
// Returns once the menu command's handler has returned.
Seen openAuthor(FrmTovrin& window, Closer closer,
                const std::function<void(FrmAuthTovrin&)>& whileOpen = {},
                Opener opener = Opener::Trigger) {
    Seen seen;
    bool closed = false;
    // The command answers at once and the dialog opens right after, in the event loop; this
    // watch then runs inside the dialog's modal loop.
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<FrmAuthTovrin*>(QApplication::activeModalWidget());
        if (!dialog) {
            return;
        }
        watch.stop();
        seen.opened = QTest::qWaitForWindowActive(dialog);
        seen.name = QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Name);
        seen.role = QAccessible::queryAccessibleInterface(dialog)->role();
        seen.modal = dialog->isModal();
        seen.titleBar = dialog->windowFlags() & Qt::WindowTitleHint;
        seen.pos = dialog->pos();
        seen.size = dialog->size();
        seen.screen = dialog->screen()->geometry();
        seen.face = dialog->palette().color(QPalette::Window);
        auto* ok = dialog->findChild<QPushButton*>("CmdOK");
        auto* label1 = dialog->findChild<QLabel*>("Label1");
        auto* label4 = dialog->findChild<QLabel*>("Label4");
        seen.ok = ok->text();
        seen.okTip = ok->toolTip();
        seen.okDefault = ok->isDefault();
        seen.label1 = label1->text();
        seen.label4 = label4->text();
        seen.label1Tip = label1->toolTip();
        seen.label4Tip = label4->toolTip();
        seen.labelsBold = QFontInfo(label1->font()).bold() && QFontInfo(label4->font()).bold();
        seen.label1Box = label1->geometry();
        seen.label4Box = label4->geometry();
        seen.label1Text = QFontMetrics(label1->font()).horizontalAdvance(label1->text());
        seen.label4Text = QFontMetrics(label4->font()).horizontalAdvance(label4->text());
        seen.labelFace = QFontInfo(label1->font()).family();
        seen.spokenOK = QAccessible::queryAccessibleInterface(ok)->text(QAccessible::Name);
        seen.spokenLabel1 = QAccessible::queryAccessibleInterface(label1)->text(QAccessible::Name);
        seen.spokenLabel4 = QAccessible::queryAccessibleInterface(label4)->text(QAccessible::Name);
        seen.cursorShape = dialog->cursor().shape();
        seen.hotSpot = dialog->cursor().hotSpot();
        seen.cursor = dialog->cursor().pixmap().toImage();
        QObject::connect(ok, &QPushButton::clicked, [&seen] { seen.okPressed = true; });
        if (whileOpen) {
            whileOpen(*dialog);
        }
        switch (closer) {
        case Closer::ClickOK:
            QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case Closer::Enter:
            QTest::keyClick(dialog, Qt::Key_Return);
            break;
        case Closer::Esc:
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        }
        closed = true;
    });
    watch.start();
    if (opener == Opener::Trigger) {
        window.findChild<QAction*>("MnuAuthor")->trigger();
    } else {
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(window.menuBar());
        menu->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    seen.answeredFirst = !closed && !QApplication::activeModalWidget();
    // A dialog that never opens leaves seen.opened false.
    static_cast<void>(QTest::qWaitFor([&] { return closed; }, 10000));
    return seen;
}

// CTest runs the centring tests once more on a screen that does not start at (0, 0).
QPoint centredOn(const QRect& screen, const QSize& size) {
    return {screen.left() + (screen.width() - size.width()) / 2,
            screen.top() + (screen.height() - size.height()) / 2};
}

enum class Route {
    MouseOnCell,
    TouchOnCell,
    AltM,
    ArrowKey,
    PressCell,
    PressMix,
    PressExit,
    PressAuthor
};

void press(QObject* object) {
    QAccessible::queryAccessibleInterface(object)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
}

// Tries to act in the puzzle window by `route`, as a player or a screen reader would.
void act(FrmTovrin& window, Route route) {
    const QPoint cell12 = window.imgGrid(12)->mapTo(&window, window.imgGrid(12)->rect().center());
    switch (route) {
    case Route::MouseOnCell:
        // Sent as the window system sends them, so that modality applies.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, cell12);
        break;
    case Route::TouchOnCell: {
        // No touch handling of the window's own: Qt makes a click of the tap.
        static QPointingDevice* const screen = QTest::createTouchDevice();
        QTest::touchEvent(window.windowHandle(), screen).press(0, cell12, window.windowHandle());
        QTest::touchEvent(window.windowHandle(), screen).release(0, cell12, window.windowHandle());
        break;
    }
    case Route::AltM:
        QTest::keyClick(window.windowHandle(), Qt::Key_M, Qt::AltModifier);
        break;
    case Route::ArrowKey:
        QTest::keyClick(window.windowHandle(), Qt::Key_Down); // slides the tile in cell 12
        break;
    case Route::PressCell:
        press(window.imgGrid(12));
        break;
    case Route::PressMix:
        press(window.findChild<QPushButton*>("CmdMix"));
        break;
    case Route::PressExit:
        press(window.findChild<QPushButton*>("CmdExit"));
        break;
    case Route::PressAuthor:
        QAccessible::queryAccessibleInterface(window.menuBar())
            ->child(0)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        break;
    }
}

int authorDialogs() {
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets()) {
        count += qobject_cast<FrmAuthTovrin*>(widget) != nullptr;
    }
    return count;
}

} // namespace

class FrmAuthTovrinTest : public QObject {
    Q_OBJECT

private slots:
    void opensModalCentredAndAsDesigned();
    void commandAnswersAtOnceThenOpensTheNamedDialog_data();
    void commandAnswersAtOnceThenOpensTheNamedDialog();
    void nothingInThePuzzleWindowActsUnderTheDialog_data();
    void nothingInThePuzzleWindowActsUnderTheDialog();
    void closedBoardStaysClosedAfterTheDialog();
    void gameCommandsRestUnderTheDialog();
    void closesOnOkEnterAndEsc_data();
    void closesOnOkEnterAndEsc();
    void blocksThePuzzleWindowAndLeavesTheBoardAlone();
    void isCentredEveryTime();
};

void FrmAuthTovrinTest::opensModalCentredAndAsDesigned() {
    FrmTovrin window;
    window.show();
    const Seen seen = openAuthor(window, Closer::ClickOK);

    QVERIFY(seen.opened);
    QVERIFY(seen.modal);
    QVERIFY(!seen.titleBar);
    QCOMPARE(seen.size, QSize(241, 95));
    QCOMPARE(seen.pos, centredOn(seen.screen, seen.size));
    QCOMPARE(seen.face, QColor(0, 192, 192));
    // The texts come from the catalogue, in English here: the languages' own test reads them
    // all.
    QCOMPARE(seen.ok, QString::fromUtf8(controls::kCmdOK.caption));
    QCOMPARE(seen.okTip, QString::fromUtf8(i18n::tr(controls::kCmdOKTip)));
    QVERIFY(seen.okDefault);
    QCOMPARE(seen.label1, QString::fromUtf8(i18n::tr(controls::kLabel1.caption)));
    QCOMPARE(seen.label4, QString::fromUtf8(controls::kLabel4.caption));
    QCOMPARE(seen.label1Tip, QString::fromUtf8(i18n::tr(controls::kLabel1.tip)));
    QCOMPARE(seen.label4Tip, QString::fromUtf8(controls::kLabel4.tip));
    QVERIFY(seen.labelsBold);
    // "Written by : " in the face found here may run past the name's place in the table: the
    // name then starts where it ends. Each label is as wide as its text.
    qInfo("labels in %s: \"Written by : \" %d wide, name %d wide, the table's space for the "
          "first %d",
          qPrintable(seen.labelFace), seen.label1Text, seen.label4Text,
          twips(controls::kLabel4.place.left - controls::kLabel1.place.left));
    // CTest runs this once more where the labels' face must fall back to a wider one.
    if (const QString face = qEnvironmentVariable("TOVRIN_LABEL_FACE"); !face.isEmpty()) {
        QCOMPARE(seen.labelFace, face);
        QVERIFY(seen.label1Text >
                twips(controls::kLabel4.place.left - controls::kLabel1.place.left));
    }
    QVERIFY(seen.label1Box.width() >= seen.label1Text);
    QVERIFY(seen.label4Box.width() >= seen.label4Text);
    QCOMPARE(seen.label1Box.topLeft(),
             QPoint(twips(controls::kLabel1.place.left), twips(controls::kLabel1.place.top)));
    QCOMPARE(seen.label4Box.topLeft(), QPoint(std::max(twips(controls::kLabel4.place.left),
                                                       seen.label1Box.x() + seen.label1Box.width()),
                                              twips(controls::kLabel4.place.top)));
    QVERIFY(seen.label4Box.right() < seen.size.width());
    QCOMPARE(seen.spokenOK, seen.ok);
    QCOMPARE(seen.spokenLabel1, seen.label1);
    QCOMPARE(seen.spokenLabel4, seen.label4);
    QCOMPARE(seen.cursorShape, Qt::BitmapCursor);
    QCOMPARE(seen.hotSpot, QPoint(2, 0));
    QCOMPARE(seen.cursor.convertToFormat(QImage::Format_ARGB32),
             toQImage(authorCursorImage()).convertToFormat(QImage::Format_ARGB32));
}

void FrmAuthTovrinTest::commandAnswersAtOnceThenOpensTheNamedDialog_data() {
    QTest::addColumn<Opener>("opener");
    QTest::newRow("menu command") << Opener::Trigger;
    QTest::newRow("screen reader's press") << Opener::AccessibleAction;
}

void FrmAuthTovrinTest::commandAnswersAtOnceThenOpensTheNamedDialog() {
    QFETCH(Opener, opener);
    FrmTovrin window;
    window.show();
    const Seen seen = openAuthor(window, Closer::ClickOK, {}, opener);
    QVERIFY(seen.answeredFirst);
    QVERIFY(seen.opened);
    QVERIFY(seen.modal);
    QCOMPARE(seen.role, QAccessible::Dialog);
    QCOMPARE(seen.name, QString::fromUtf8(i18n::tr(controls::kAuthSpokenName)));
    QCOMPARE(authorDialogs(), 0);
}

void FrmAuthTovrinTest::nothingInThePuzzleWindowActsUnderTheDialog_data() {
    QTest::addColumn<Route>("route");
    QTest::newRow("mouse on a movable cell") << Route::MouseOnCell;
    QTest::newRow("touch tap on a movable cell") << Route::TouchOnCell;
    QTest::newRow("Alt+M") << Route::AltM;
    QTest::newRow("arrow key") << Route::ArrowKey;
    QTest::newRow("press action on a movable cell") << Route::PressCell;
    QTest::newRow("press action on Mix") << Route::PressMix;
    QTest::newRow("press action on Exit") << Route::PressExit;
    QTest::newRow("press action on Author") << Route::PressAuthor;
}

void FrmAuthTovrinTest::nothingInThePuzzleWindowActsUnderTheDialog() {
    QFETCH(Route, route);
    FrmTovrin window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* none = window.findChild<QPushButton*>("CmdNone");
    QCOMPARE(QApplication::focusWidget(), none);
    QSignalSpy beeps(&window, &FrmTovrin::beeped);
    const std::string before = window.board().layout();
    bool visibleUnder = false;
    int moreDialogs = 0;

    const Seen seen = openAuthor(window, Closer::Esc, [&](FrmAuthTovrin& dialog) {
        // A second dialog would open inside this one's loop: close it and count it.
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (qobject_cast<FrmAuthTovrin*>(modal) && modal != &dialog) {
                ++moreDialogs;
                modal->close();
            }
        });
        guard.start(1);
        act(window, route);
        QTest::qWait(150);
        visibleUnder = window.isVisible();
    });

    QVERIFY(seen.opened);
    QVERIFY(visibleUnder);
    QCOMPARE(moreDialogs, 0);
    QCOMPARE(window.board().layout(), before);
    QCOMPARE(beeps.count(), 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // Closed again, the window takes input as before, from where the focus was.
    QVERIFY(window.isEnabled());
    QVERIFY(window.findChild<QAction*>("MnuAuthor")->isEnabled());
    QCOMPARE(window.focusWidget(), none);
    press(window.imgGrid(12));
    QCOMPARE(window.board().TilePos(kBlank), Cell(12));
}

void FrmAuthTovrinTest::gameCommandsRestUnderTheDialog() {
    FrmTovrin window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    press(window.imgGrid(12)); // a move, so that Undo could act
    QMenu* game = window.findChild<QMenu*>("MnuGame");
    QVERIFY(game);
    window.findChild<QAction*>(QLatin1String(controls::kMnuSolve.name))->trigger();
    QVERIFY(window.board().Solving());
    std::string under, after;
    bool solvingUnder = true;
    QStringList enabledUnder;

    const Seen seen = openAuthor(window, Closer::Esc, [&](FrmAuthTovrin&) {
        solvingUnder = window.board().Solving();
        under = window.board().layout();
        for (QAction* item : game->actions()) {
            if (item->isEnabled() && !item->isSeparator()) {
                enabledUnder << item->text();
            }
        }
        for (const QKeySequence& key : {QKeySequence("Ctrl+Z"), QKeySequence("Ctrl+H")}) {
            QTest::keySequence(window.windowHandle(), key);
        }
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(game);
        for (int i = 0; i < menu->childCount(); ++i) {
            menu->child(i)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QTest::qWait(1000); // three steps of Solve, had it gone on
        after = window.board().layout();
    });

    QVERIFY(seen.opened);
    QVERIFY(!solvingUnder);
    QCOMPARE(enabledUnder, QStringList());
    QCOMPARE(after, under);
    QCOMPARE(window.board().HintCell(), Cell(0));
    QVERIFY(!window.board().Solving());
    QVERIFY(game->actions().first()->isEnabled()); // Undo again, once the dialog is gone
}

void FrmAuthTovrinTest::closedBoardStaysClosedAfterTheDialog() {
    FrmTovrin window;
    window.board().setLayout("1 2 3 / 4 5 6 / 7 . 8");
    window.show();
    press(window.imgGrid(17)); // completes the board
    QVERIFY(window.board().IsSolved());
    QVERIFY(openAuthor(window, Closer::Enter).opened);
    for (Cell c : kCells) {
        QCOMPARE(window.imgGrid(c)->isEnabled(), rowOf(c) == 2);
    }
}

void FrmAuthTovrinTest::closesOnOkEnterAndEsc_data() {
    QTest::addColumn<Closer>("closer");
    QTest::newRow("click on OK") << Closer::ClickOK;
    QTest::newRow("Enter") << Closer::Enter;
    QTest::newRow("Esc") << Closer::Esc;
}

void FrmAuthTovrinTest::closesOnOkEnterAndEsc() {
    QFETCH(Closer, closer);
    FrmTovrin window;
    window.show();
    const Seen seen = openAuthor(window, closer);
    QVERIFY(seen.opened);
    QVERIFY(seen.okPressed);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(window.isVisible());
}

void FrmAuthTovrinTest::blocksThePuzzleWindowAndLeavesTheBoardAlone() {
    FrmTovrin window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const std::string before = window.board().layout();
    int clicksWhileOpen = 0;

    // Cell 12 moves a tile on a freshly mixed board, unless the dialog blocks the click.
    // Sent as the window system sends them, so that modality applies.
    const QPoint cell12 = window.imgGrid(12)->mapTo(&window, window.imgGrid(12)->rect().center());
    const Seen seen = openAuthor(window, Closer::Esc, [&](FrmAuthTovrin&) {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, cell12);
        QTest::keyClick(window.windowHandle(), Qt::Key_M, Qt::AltModifier);
        QTest::qWait(200); // an access key presses its button after a short delay
        ++clicksWhileOpen;
    });

    QVERIFY(seen.opened);
    QCOMPARE(clicksWhileOpen, 1);
    QCOMPARE(window.board().layout(), before);

    // The same click with the dialog closed moves the tile.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, cell12);
    QCOMPARE(window.board().TilePos(kBlank), Cell(12));
}

void FrmAuthTovrinTest::isCentredEveryTime() {
    FrmTovrin window;
    window.show();
    for (int time = 0; time < 2; ++time) {
        const Seen seen = openAuthor(window, Closer::Enter, [](FrmAuthTovrin& dialog) {
            dialog.move(0, 0); // dragged away; the next opening must centre again
        });
        QVERIFY(seen.opened);
        QCOMPARE(seen.pos, centredOn(seen.screen, seen.size));
    }
}

QTEST_MAIN(FrmAuthTovrinTest)
#include "frmauthtovrin_test.moc"
