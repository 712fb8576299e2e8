// The credits dialog: no title bar, a teal face, the author's name, an OK button and a
// hand-drawn cursor.
#include "frmauthtovrin.h"

#include "controls.h"
#include "qtpictures.h"
#include "twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

namespace tovrin {

QFont sansFont(const QString& family, qreal points, bool bold) {
    QFont font;
    font.setFamilies({family, QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void setDialogFace(QDialog& dialog) {
    QPalette face = dialog.palette();
    face.setColor(QPalette::Window,
                  QColor(controls::kAuthFace[0], controls::kAuthFace[1], controls::kAuthFace[2]));
    dialog.setPalette(face);
    dialog.setAutoFillBackground(true);
    dialog.setFont(
        sansFont(QLatin1String(controls::kAuthFontFamily), controls::kAuthFontPoints, false));
}

namespace {

// The name and address are the same in every language; the rest is in the player's.
QLabel* boldLabel(const controls::Label& control, QPoint place, bool translate, QWidget* parent) {
    const auto text = [translate](const char* english) {
        return QString::fromUtf8(translate ? i18n::tr(english) : english);
    };
    auto* label = new QLabel(text(control.caption), parent);
    label->setObjectName(QLatin1String(control.name));
    label->setFont(
        sansFont(QLatin1String(controls::kLabelFontFamily), controls::kLabelFontPoints, true));
    label->setToolTip(text(control.tip));
    label->move(place);
    label->adjustSize();
    return label;
}

} // namespace

FrmAuthTovrin::FrmAuthTovrin(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("FrmAuthTovrin"));
    setAccessibleName(QString::fromUtf8(i18n::tr(controls::kAuthSpokenName)));
    setFixedSize(twips(controls::kAuthClientWidth), twips(controls::kAuthClientHeight));
    setDialogFace(*this);
    setCursor(QCursor(QPixmap::fromImage(toQImage(authorCursorImage())), kAuthorCursorHotX,
                      kAuthorCursorHotY));

    CmdOK = new QPushButton(QString::fromUtf8(controls::kCmdOK.caption), this);
    CmdOK->setObjectName(QLatin1String(controls::kCmdOK.name));
    CmdOK->setGeometry(twipsRect(controls::kCmdOK.place));
    CmdOK->setToolTip(QString::fromUtf8(i18n::tr(controls::kCmdOKTip)));
    CmdOK->setDefault(true);
    connect(CmdOK, &QPushButton::clicked, this, &FrmAuthTovrin::CmdOK_Click);
    // OK is the cancel button too: Esc presses it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, CmdOK, &QPushButton::click);

    // The labels are transparent (no filled background) and take the size of their text.
    const controls::Rect one = controls::kLabel1.place;
    Label1 = boldLabel(controls::kLabel1, QPoint(twips(one.left), twips(one.top)), true, this);
    // A wider fallback face must not run the name into "Written by".
    const controls::Rect four = controls::kLabel4.place;
    Label4 = boldLabel(
        controls::kLabel4,
        QPoint(std::max(twips(four.left), Label1->geometry().right() + 1), twips(four.top)), false,
        this);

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
