// The puzzle window: lays out its controls from the twip table, carries out the board's cell
// operations, and hands every click to the board.
#include "frmtovrin.h"

#include "frmauthtovrin.h"
#include "pictures.h"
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

QPushButton* commandButton(const QString& caption, const char* name, QRect geometry,
                           QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    // Enter presses whichever button has the focus, as on the classic desktop.
    button->setAutoDefault(true);
    return button;
}

} // namespace

FrmTovrin::FrmTovrin(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmTovrin"));
    setWindowTitle(tr("Tovrin"));

    auto* client = new QWidget(this);
    client->setFixedSize(twips(4860), twips(4170));
    setCentralWidget(client);

    // The one top-level command sits in the window's own menu bar on every platform.
    menuBar()->setNativeMenuBar(false);
    MnuAuthor = menuBar()->addAction(tr("Author"));
    MnuAuthor->setObjectName(QStringLiteral("MnuAuthor"));
    MnuAuthor->setMenuRole(QAction::NoRole);
    connect(MnuAuthor, &QAction::triggered, this, &FrmTovrin::MnuAuthor_Click);

    for (int k = 0; k < kPictureCount; ++k) {
        ImgSrc[k] = boardPicture(k);
    }
    for (Cell c : kCells) {
        auto* cell = new CellImage(client);
        cell->setObjectName(QStringLiteral("ImgGrid(%1)").arg(c));
        cell->setGeometry(twipsRect(1005 + 960 * columnOf(c), 240 + 960 * rowOf(c), 960, 960));
        cell->setAccessibleDescription(
            tr("Row %1, column %2").arg(rowOf(c) + 1).arg(columnOf(c) + 1));
        connect(cell, &CellImage::clicked, this, [this, c] { ImgGrid_Click(c); });
        ImgGrid[c] = cell;
    }

    // CmdNone lies beyond the client area, never seen: it holds the focus at start so that
    // Enter does nothing until the player picks a button.
    CmdNone = commandButton(tr("Command1"), "CmdNone", twipsRect(5760, 1320, 1215, 495), client);
    CmdNone->setDefault(true);
    CmdMix = commandButton(tr("&Mix"), "CmdMix", twipsRect(960, 3480, 1215, 495), client);
    CmdExit = commandButton(tr("E&xit"), "CmdExit", twipsRect(2760, 3480, 1215, 495), client);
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
    QString name;
    if (k == kBlankPicture) {
        name = tr("Empty cell");
    } else if (k == kCompletionMark) {
        name = tr("Empty cell, puzzle solved");
    } else if (k % 2 == 1) {
        name = tr("Tile %1, slides left and right").arg((k + 1) / 2);
    } else {
        name = tr("Tile %1, slides up and down").arg(k / 2);
    }
    ImgGrid[c]->setAccessibleName(name);
}

void FrmTovrin::setCellEnabled(Cell c, bool enabled) {
    ImgGrid[c]->setEnabled(enabled);
}

void FrmTovrin::beep() {
    QApplication::beep();
    emit beeped();
}

} // namespace tovrin
