// The Statistics dialog: the records as a read-only table with a header row, a row for each
// difficulty and one for today's puzzle, OK and Reset, on the author dialog's face.
#include "frmstatstovrin.h"

#include "controls.h"
#include "frmauthtovrin.h"
#include "twips.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

namespace tovrin {
namespace {

QString translated(const char* text) {
    return QString::fromUtf8(i18n::tr(text));
}

QPushButton* dialogButton(const controls::Button& control, const QString& caption,
                          QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(control.name));
    button->setGeometry(twipsRect(control.place));
    return button;
}

} // namespace

FrmStatsTovrin::FrmStatsTovrin(score::Scorekeeper& keeper, Date today, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      keeper_(keeper), today_(today) {
    setObjectName(QStringLiteral("FrmStatsTovrin"));
    setWindowTitle(translated(controls::kStatsCaption));
    setFixedSize(twips(controls::kStatsClientWidth), twips(controls::kStatsClientHeight));
    setDialogFace(*this);

    const int rows = controls::kStatsRowCount;
    LstStats = new QTableWidget(rows, controls::kStatsColumnCount, this);
    LstStats->setObjectName(QLatin1String(controls::kStatsTableName));
    LstStats->setGeometry(twipsRect(controls::kStatsTable));
    LstStats->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstStats->setSelectionMode(QAbstractItemView::NoSelection);
    // A tab stop, so that the arrows walk the cells and a screen reader reads each with its
    // headers; Tab itself leaves the table for the buttons.
    LstStats->setTabKeyNavigation(false);
    LstStats->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LstStats->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LstStats->setCornerButtonEnabled(false);
    const int rowHeight = twips(controls::kStatsRowHeight);
    QHeaderView* top = LstStats->horizontalHeader();
    top->setSectionResizeMode(QHeaderView::Fixed);
    top->setMinimumSectionSize(1);
    top->setFixedHeight(rowHeight);
    top->setHighlightSections(false);
    QStringList headers;
    for (int column = 0; column < controls::kStatsColumnCount; ++column) {
        headers << translated(controls::kStatsColumns[column]);
        LstStats->setColumnWidth(column, twips(controls::kStatsColumnWidths[column]));
    }
    LstStats->setHorizontalHeaderLabels(headers);
    // The difficulty is the first column, under its own header. The row headers stay hidden,
    // but a screen reader asks for them: they name the row as its first cell does rather than
    // by a number.
    QHeaderView* side = LstStats->verticalHeader();
    side->setSectionResizeMode(QHeaderView::Fixed);
    side->setMinimumSectionSize(1);
    side->setDefaultSectionSize(rowHeight);
    side->hide();
    for (int row = 0; row < rows; ++row) {
        // The row's name, as its first cell has it whatever the records hold.
        LstStats->setVerticalHeaderItem(
            row, new QTableWidgetItem(QString::fromStdString(
                     controls::statsCell(score::Records{}, row, 0, today_))));
        for (int column = 0; column < controls::kStatsColumnCount; ++column) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled);
            item->setTextAlignment(Qt::AlignVCenter |
                                   (column == 0 ? Qt::AlignLeft : Qt::AlignHCenter));
            LstStats->setItem(row, column, item);
        }
    }
    LstStats->setCurrentCell(0, 0);

    CmdOK =
        dialogButton(controls::kCmdStatsOK, QString::fromUtf8(controls::kCmdStatsOK.caption), this);
    CmdOK->setDefault(true);
    connect(CmdOK, &QPushButton::clicked, this, &QDialog::accept);
    CmdReset = dialogButton(controls::kCmdReset, translated(controls::kCmdReset.caption), this);
    // Queued: a screen reader's press returns before the question's modal loop starts.
    connect(CmdReset, &QPushButton::clicked, this, &FrmStatsTovrin::CmdReset_Click,
            Qt::QueuedConnection);
    setTabOrder(LstStats, CmdOK);
    setTabOrder(CmdOK, CmdReset);
    LstStats->setFocus();

    keeper_.refresh();
    fill();
    Form_Load();
}

void FrmStatsTovrin::Form_Load() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2,
             area.top() + (area.height() - height()) / 2);
    }
}

void FrmStatsTovrin::fill() {
    const score::Records& records = keeper_.records();
    for (int row = 0; row < LstStats->rowCount(); ++row) {
        for (int column = 0; column < LstStats->columnCount(); ++column) {
            LstStats->item(row, column)
                ->setText(
                    QString::fromStdString(controls::statsCell(records, row, column, today_)));
        }
    }
}

void FrmStatsTovrin::CmdReset_Click() {
    QMessageBox question(QMessageBox::Question, translated(controls::kStatsCaption),
                         translated(controls::kResetQuestion), QMessageBox::NoButton, this);
    question.setObjectName(QStringLiteral("MsgReset"));
    QPushButton* yes =
        question.addButton(translated(controls::kResetYes), QMessageBox::DestructiveRole);
    QPushButton* no = question.addButton(translated(controls::kResetNo), QMessageBox::RejectRole);
    question.setDefaultButton(no);
    question.setEscapeButton(no);
    no->setFocus();
    question.exec();
    // The keys come back here, also where no window manager hands them over.
    activateWindow();
    if (question.clickedButton() == yes) {
        keeper_.reset();
        fill();
    }
}

} // namespace tovrin
