// The puzzle window: lays out its controls from the twip table, carries out the board's cell
// operations, and hands every click to the board.
#include "frmtovrin.h"

#include "controls.h"
#include "frmauthtovrin.h"
#include "qtpictures.h"
#include "twips.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShortcutEvent>
#include <utility>

namespace tovrin {
namespace {

// A push button whose access key presses it at once, as on the classic desktop, instead of
// first showing it pressed for a tenth of a second.
class CommandButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent* event) override {
        // A button receives only its own mnemonic's shortcut events. An ambiguous one keeps
        // Qt's handling: it moves the focus instead of pressing.
        if (event->type() == QEvent::Shortcut &&
            !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            click();
            return true;
        }
        return QPushButton::event(event);
    }
};

QPushButton* commandButton(const controls::Button& control, QWidget* parent) {
    auto* button = new CommandButton(FrmTovrin::tr(control.caption), parent);
    button->setObjectName(QLatin1String(control.name));
    button->setGeometry(twipsRect(control.place));
    // Enter presses whichever button has the focus, as on the classic desktop.
    button->setAutoDefault(true);
    return button;
}

} // namespace

FrmTovrin::FrmTovrin(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmTovrin"));
    setWindowTitle(tr(controls::kFormCaption));

    auto* client = new QWidget(this);
    client->setFixedSize(twips(controls::kFormClientWidth), twips(controls::kFormClientHeight));
    setCentralWidget(client);

    // The one top-level command sits in the window's own menu bar on every platform.
    menuBar()->setNativeMenuBar(false);
    MnuAuthor = menuBar()->addAction(tr(controls::kMenuAuthor));
    MnuAuthor->setObjectName(QStringLiteral("MnuAuthor"));
    MnuAuthor->setMenuRole(QAction::NoRole);
    // Queued: whoever triggers the command, a screen reader's action among them, gets its answer
    // at once, and the dialog's modal loop runs after.
    connect(MnuAuthor, &QAction::triggered, this, &FrmTovrin::MnuAuthor_Click,
            Qt::QueuedConnection);

    for (int k = 0; k < kPictureCount; ++k) {
        ImgSrc[k] = toIndexedQImage(boardPicture(k));
    }
    for (Cell c : kCells) {
        auto* cell = new CellImage(client);
        cell->setObjectName(QStringLiteral("ImgGrid(%1)").arg(c));
        cell->setGeometry(twipsRect(controls::cellPlace(rowOf(c), columnOf(c))));
        cell->setAccessibleDescription(
            tr(controls::cellSpokenPlace(rowOf(c), columnOf(c)).c_str()));
        connect(cell, &CellImage::clicked, this, [this, c] { ImgGrid_Click(c); });
        ImgGrid[c] = cell;
    }

    // CmdNone lies beyond the client area, never seen: it holds the focus at start so that
    // Enter does nothing until the player picks a button.
    CmdNone = commandButton(controls::kCmdNone, client);
    CmdNone->setDefault(true);
    // What a screen reader announces first, as the focus starts here.
    CmdNone->setAccessibleName(tr(controls::kCmdNoneSpokenName));
    CmdNone->setAccessibleDescription(tr(controls::kCmdNoneSpokenDescription));
    CmdMix = commandButton(controls::kCmdMix, client);
    CmdExit = commandButton(controls::kCmdExit, client);
    setTabOrder(CmdNone, CmdMix);
    setTabOrder(CmdMix, CmdExit);
    CmdNone->setFocus();
    connect(CmdMix, &QPushButton::clicked, this, &FrmTovrin::CmdMix_Click);
    connect(CmdExit, &QPushButton::clicked, this, &FrmTovrin::CmdExit_Click);
    // Esc presses Exit wherever the focus is.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, CmdExit, &QPushButton::click);
    // The arrow keys play wherever the focus is; as shortcuts they come before the buttons'
    // own use of arrows, which is to move the focus.
    const std::pair<Qt::Key, Slide> arrows[] = {{Qt::Key_Left, Slide::Left},
                                                {Qt::Key_Right, Slide::Right},
                                                {Qt::Key_Up, Slide::Up},
                                                {Qt::Key_Down, Slide::Down}};
    for (const auto& [key, way] : arrows) {
        auto* arrow = new QShortcut(QKeySequence(key), this);
        connect(arrow, &QShortcut::activated, this, [this, way = way] { board_.SlideKey(way); });
    }

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Form_Load();
}

void FrmTovrin::Form_Load() {
    // Centre by the window's size as it stands, top first, then left. Before the window is
    // shown its frame is not known, so this is the size inside the frame; the height is then
    // already final, as the client area is fixed.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(x(), area.top() + (area.height() - height()) / 2);
        move(area.left() + (area.width() - width()) / 2, y());
    }
    board_.InitBoard();
    board_.Mix();
}

void FrmTovrin::ImgGrid_Click(Cell c) {
    board_.ClickCell(c);
}

void FrmTovrin::CmdMix_Click() {
    board_.Mix();
}

void FrmTovrin::CmdExit_Click() {
    close();
    QCoreApplication::exit(0);
}

void FrmTovrin::MnuAuthor_Click() {
    // Modal without an owner. Modality stops the mouse and keys but not a screen reader's
    // actions, so the window is disabled as well: a disabled widget takes no press by any route.
    const QPointer<QWidget> focus = focusWidget();
    setEnabled(false);
    FrmAuthTovrin dialog;
    // Enabled again in the same step that hides the dialog, so that nobody who sees it gone
    // finds the window still closed.
    connect(&dialog, &QDialog::finished, this, [this] { setEnabled(true); });
    dialog.exec();
    if (focus) {
        focus->setFocus(); // disabling took the focus away
    }
}

void FrmTovrin::changeEvent(QEvent* event) {
    // An action is no widget: the menu command follows the window's enabled state by hand.
    if (event->type() == QEvent::EnabledChange && MnuAuthor) {
        MnuAuthor->setEnabled(isEnabled());
    }
    QMainWindow::changeEvent(event);
}

void FrmTovrin::showPicture(Cell c, Picture k) {
    ImgGrid[c]->setPicture(ImgSrc[k]);
    // What a screen reader says of the cell, from the same picture the player sees.
    ImgGrid[c]->setAccessibleName(tr(controls::cellSpokenName(k).c_str()));
}

void FrmTovrin::setCellEnabled(Cell c, bool enabled) {
    ImgGrid[c]->setEnabled(enabled);
}

void FrmTovrin::beep() {
    QApplication::beep();
    emit beeped();
}

} // namespace tovrin
