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
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace tovrin {
namespace {

QPushButton* commandButton(const controls::Button& control, QWidget* parent) {
    auto* button = new QPushButton(FrmTovrin::tr(control.caption), parent);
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
    connect(MnuAuthor, &QAction::triggered, this, &FrmTovrin::MnuAuthor_Click);

    for (int k = 0; k < kPictureCount; ++k) {
        ImgSrc[k] = toIndexedQImage(boardPicture(k));
    }
    for (Cell c : kCells) {
        auto* cell = new CellImage(client);
        cell->setObjectName(QStringLiteral("ImgGrid(%1)").arg(c));
        cell->setGeometry(twipsRect(controls::cellPlace(rowOf(c), columnOf(c))));
        cell->setAccessibleDescription(
            tr("Row %1, column %2").arg(rowOf(c) + 1).arg(columnOf(c) + 1));
        connect(cell, &CellImage::clicked, this, [this, c] { ImgGrid_Click(c); });
        ImgGrid[c] = cell;
    }

    // CmdNone lies beyond the client area, never seen: it holds the focus at start so that
    // Enter does nothing until the player picks a button.
    CmdNone = commandButton(controls::kCmdNone, client);
    CmdNone->setDefault(true);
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
    // Modal without an owner: this window takes no input until the dialog has closed.
    FrmAuthTovrin dialog;
    dialog.exec();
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
