// The credits dialog: no title bar, a teal face, the author's name, an OK button and a
// hand-drawn cursor.
#include "frmauthtovrin.h"

#include "pictures.h"
#include "twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

namespace tovrin {
namespace {

// The named face where the machine has it, else the nearest sans serif of the same size.
QFont sansFont(const QString& family, qreal points, bool bold) {
    QFont font;
    font.setFamilies({family, QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel* boldLabel(const QString& text, const char* name, const QString& toolTip, QPoint place,
                  QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(sansFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    label->setToolTip(toolTip);
    label->move(place);
    label->adjustSize();
    return label;
}

} // namespace

FrmAuthTovrin::FrmAuthTovrin(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("FrmAuthTovrin"));
    // With no caption, the name a screen reader announces; the Windows front-end uses the same.
    setAccessibleName(tr("About Tovrin"));
    setFixedSize(twips(3615), twips(1425));
    QPalette face = palette();
    face.setColor(QPalette::Window, QColor(0, 192, 192));
    setPalette(face);
    setAutoFillBackground(true);
    setFont(sansFont(QStringLiteral("Arial"), 9.75, false));
    setCursor(QCursor(QPixmap::fromImage(authorCursorImage()), kAuthorCursorHotSpot.x(),
                      kAuthorCursorHotSpot.y()));

    CmdOK = new QPushButton(tr("OK"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setGeometry(twipsRect(1380, 720, 855, 375));
    CmdOK->setToolTip(tr("Click Me ! Click Me !"));
    CmdOK->setDefault(true);
    connect(CmdOK, &QPushButton::clicked, this, &FrmAuthTovrin::CmdOK_Click);
    // OK is the cancel button too: Esc presses it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, CmdOK, &QPushButton::click);

    // The labels are transparent (no filled background) and take the size of their text.
    Label1 = boldLabel(tr("Written by : "), "Label1", tr("Tovrin, a sliding-tile puzzle"),
                       QPoint(twips(135), twips(240)), this);
    // A wider fallback face must not run the name into "Written by".
    Label4 =
        boldLabel(tr("Ostrevan"), "Label4", QStringLiteral("ostrevan@example.org"),
                  QPoint(std::max(twips(1365), Label1->geometry().right() + 1), twips(240)), this);

    CmdOK->setFocus();
    Form_Load();
}

void FrmAuthTovrin::Form_Load() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2, y());
        move(x(), area.top() + (area.height() - height()) / 2);
    }
}

void FrmAuthTovrin::CmdOK_Click() {
    accept();
}

} // namespace tovrin
