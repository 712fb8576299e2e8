// The window and the dialog in every language shipped: each text is the catalogue's, fits its
// control in the font that draws it, with real glyphs, and each access key is its caption's
// own, unique, and works from the keyboard of that language.
#include "board/recording_view.h"
#include "controls.h"
#include "distance.h"
#include "frmauthtovrin.h"
#include "frmstatstovrin.h"
#include "frmtovrin.h"
#include "language.h"
#include "modal.h"
#include "score.h"
#include "twips.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <set>
#include <vector>

using namespace tovrin;

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}
// The catalogue's text for the language now set, decoded from UTF-8. Comparing against it means a
// shown text must equal the catalogue's entry, access-key marker included, rather than the English
// source.
QString translated(const char* text) {
    return QString::fromUtf8(i18n::tr(text));
}

// Returns what assistive technology reads for the object: its Name by default, or another role
// such as Description. An object without an accessible interface gives an empty string, which then
// fails the comparison it is used in.
QString spokenName(QObject* object, QAccessible::Text which = QAccessible::Name) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(which) : QString();
}

// The characters of `text` that neither the font drawing it nor the fallbacks Qt picks for it
// have a glyph for: shown as boxes.
QString missingGlyphs(const QString& text, const QFont& font) {
    // Laying the text out as a single line makes Qt split it into glyph runs, one per font it
    // actually uses, fallback fonts included, so the checks below see the real fonts and not only
    // the requested one.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QStringList families;
    bool boxes = false;
    for (const QGlyphRun& run : runs) {
        families << run.rawFont().familyName();
        // Glyph index 0 is a font's missing-glyph (notdef) glyph, the box, so any run holding it
        // means something is drawn as a box even if a font claims the character.
        boxes = boxes || run.glyphIndexes().contains(0);
    }
    QStringList missing;
    // Each code point must be supported by at least one run's font. For a character 0x44f, the
    // arg() call pads it to "044f" and toUpper() makes the entry "U+044F".
    for (const char32_t c : text.toUcs4()) {
        const bool drawn = std::any_of(runs.begin(), runs.end(), [c](const QGlyphRun& run) {
            return run.rawFont().supportsCharacter(c);
        });
        if (!drawn) {
            missing << QStringLiteral("U+%1").arg(quint32(c), 4, 16, QLatin1Char('0')).toUpper();
        }
    }
    // Either sign of a box reports the text, its missing characters and every family that drew it.
    // A clean text returns an empty string, so callers can append unconditionally and drop the
    // empties later.
    if (boxes || !missing.isEmpty()) {
        return QStringLiteral(
                   "\"%1\": no glyph for %2 in %3; is a font for the language installed?")
            .arg(text, missing.join(QLatin1Char(' ')), families.join(QLatin1String(", ")));
    }
    return {};
}

// A layout n moves from home: a mix walked home along the hints until n moves are left.
std::string layoutAt(Board& board, int n) {
    // Mixes at least once, and again until the layout is at least n moves from home. Then it
    // clicks hints while more than n moves remain. For example, a mix at 25 with n = 22 takes hint
    // clicks until the distance is no more than 22.
    do {
        board.Mix();
    } while (distanceHome(board.Cells()) < n);
    while (distanceHome(board.Cells()) > n) {
        board.ClickCell(board.ShowHint()->cell);
    }
    return board.layout();
}

// What does not fit: `text` drawn in `font` must lie inside `room`.
QString overflow(const QString& what, const QString& text, const QFont& font, const QRect& room) {
    // TextShowMnemonic measures the text as drawn, with the '&' marking the access key not counted
    // as a character. Both width and height must fit. For example, 90 x 17 in a room of 80 x 23 is
    // reported for its width.
    const QSize size = QFontMetrics(font).size(Qt::TextShowMnemonic, text);
    if (size.width() <= room.width() && size.height() <= room.height()) {
        return {};
    }
    // QFontInfo names the family actually resolved for the font, which can differ from the one
    // requested, so the report shows what really drew the text.
    return QStringLiteral("%1 \"%2\" in %3: %4 x %5, room %6 x %7")
        .arg(what, text, QFontInfo(font).family())
        .arg(size.width())
        .arg(size.height())
        .arg(room.width())
        .arg(room.height());
}

// Returns the rectangle the button's style leaves for its label inside frame and padding. The
// AutoDefaultButton feature is set for default and auto-default buttons so the style computes the
// room for the same frame the button is drawn with.
QRect buttonContents(QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.features = button->isDefault() || button->autoDefault()
                          ? QStyleOptionButton::AutoDefaultButton
                          : QStyleOptionButton::None;
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

// A key as a keyboard of the language types it: the letter's text and its key code (the
// upper-case letter, as Qt names keys), a Cyrillic one for Russian.
void typeKey(QWidget* target, char32_t letter, Qt::KeyboardModifiers modifiers = {}) {
    // The key code is the code point of the upper-case letter. For example, 'm' is sent as text
    // "m" with Qt::Key_M, and a Cyrillic letter likewise with its own upper-case code.
    const QString text = QString::fromUcs4(&letter, 1);
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(text.toUpper().at(0).unicode()), text,
                        modifiers);
}

char32_t keyOf(const QString& caption) {
    // The access key the program's controls code finds in a caption. The checks below treat 0 as
    // no key.
    return controls::accessKey(caption.toStdString());
}

// The access key is a letter of the caption as shown, and Qt's mnemonic is that same key.
QString keyFault(const QString& caption) {
    // A fault unless the key, after folding, is one of the characters the caption shows without
    // its marker, and Qt's own mnemonic for the caption is Alt with that key in upper case. A key
    // of 0 never counts as present, so a caption without a key is reported.
    const char32_t key = keyOf(caption);
    const QString plain = qs(controls::plainCaption(caption.toStdString()));
    bool present = false;
    for (const char32_t c : plain.toUcs4()) {
        present = present || (key != 0 && controls::foldKey(c) == key);
    }
    const QKeySequence expected(QKeyCombination(
        Qt::AltModifier, Qt::Key(QString::fromUcs4(&key, 1).toUpper().at(0).unicode())));
    if (!present || QKeySequence::mnemonic(caption) != expected) {
        return QStringLiteral("\"%1\": access key U+%2, Qt's %3")
            .arg(caption)
            .arg(quint32(key), 4, 16, QLatin1Char('0'))
            .arg(QKeySequence::mnemonic(caption).toString());
    }
    return {};
}

} // namespace

// A data-driven QtTest. cleanup runs after every row and puts English back, so each language row
// starts from the same state as any later test.
class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { i18n::setLanguage("en"); }
    void everyLanguage_data();
    void everyLanguage();
};

// One row per language the program ships, each named by its language code so a failure names the
// language.
void LanguagesTest::everyLanguage_data() {
    QTest::addColumn<QString>("language");
    for (const std::string_view language : i18n::languages()) {
        const QString name = QString::fromUtf8(language.data(), language.size());
        QTest::newRow(qPrintable(name)) << name;
    }
}

void LanguagesTest::everyLanguage() {
    QFETCH(QString, language);
    // As the program chooses it, from the names Qt gives the locale's languages ("pt-BR").
    useLanguage(QLocale(language).uiLanguages());
    // The program must settle on exactly the row's language from that list. Falling back to
    // another catalogue fails here instead of silently testing the wrong texts.
    QCOMPARE(QString::fromUtf8(i18n::language().data(), i18n::language().size()), language);
    QStringList faults; // every fault of the language at once, for the translator

    FrmTovrin window;
    window.show();
    // The window must be active so that the keys typed at the end reach it.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Board& board = window.board();
    QMenuBar* bar = window.menuBar();
    const QList<QAction*> titles = bar->actions();
    // Exactly two titles, Author first and Game second, as the comparisons below rely on.
    QCOMPARE(titles.size(), 2);
    QMenu* game = titles[1]->menu();
    QVERIFY(game);
    // The commands, the difficulties and Sound, without the separators between them.
    QList<QAction*> items;
    QList<int> spokenIndex; // each item's place among the menu's accessible children
    for (QAction* item : game->actions()) {
        if (!item->isSeparator()) {
            // The index is taken in the full action list, separators included, so it lines up with
            // the menu's accessible children.
            spokenIndex << int(game->actions().indexOf(item));
            items << item;
        }
    }
    // Captions in kGameMenu's order. The size check below lets items and captions be paired by
    // position.
    std::vector<const char*> captions;
    for (const controls::MenuItem& item : controls::kGameMenu) {
        captions.push_back(item.caption);
    }
    QCOMPARE(items.size(), qsizetype(captions.size()));
    auto* mix = window.findChild<QPushButton*>(QLatin1String(controls::kCmdMix.name));
    auto* exit = window.findChild<QPushButton*>(QLatin1String(controls::kCmdExit.name));
    auto* none = window.findChild<QPushButton*>(QLatin1String(controls::kCmdNone.name));

    // Shown and spoken: the catalogue's texts.
    QCOMPARE(window.windowTitle(), QString::fromUtf8(controls::kFormCaption));
    QCOMPARE(spokenName(bar), translated(controls::kMenuBarSpokenName));
    QCOMPARE(titles[0]->text(), translated(controls::kMenuAuthor));
    QCOMPARE(titles[1]->text(), translated(controls::kMenuGame));
    QAccessibleInterface* barSpoken = QAccessible::queryAccessibleInterface(bar);
    // Author's spoken title is compared with its translated text as it stands, while Game's is
    // compared with its caption after plainCaption removes the access-key marker.
    QCOMPARE(barSpoken->child(0)->text(QAccessible::Name), translated(controls::kMenuAuthor));
    QCOMPARE(barSpoken->child(1)->text(QAccessible::Name),
             qs(controls::plainCaption(i18n::tr(controls::kMenuGame))));
    QAccessibleInterface* gameSpoken = QAccessible::queryAccessibleInterface(game);
    // Each item shows the catalogue text with its marker, and its accessible child speaks the
    // caption without it.
    for (qsizetype i = 0; i < items.size(); ++i) {
        const char* caption = captions[i];
        QCOMPARE(items[i]->text(), translated(caption));
        QCOMPARE(gameSpoken->child(spokenIndex[i])->text(QAccessible::Name),
                 qs(controls::plainCaption(i18n::tr(caption))));
    }
    QCOMPARE(mix->text(), translated(controls::kCmdMix.caption));
    QCOMPARE(exit->text(), translated(controls::kCmdExit.caption));
    QCOMPARE(spokenName(mix), qs(controls::plainCaption(i18n::tr(controls::kCmdMix.caption))));
    QCOMPARE(spokenName(exit), qs(controls::plainCaption(i18n::tr(controls::kCmdExit.caption))));
    // The button found as kCmdNone has a spoken name and a description of its own, not derived
    // from any shown caption.
    QCOMPARE(spokenName(none), translated(controls::kCmdNoneSpokenName));
    QCOMPARE(spokenName(none, QAccessible::Description),
             translated(controls::kCmdNoneSpokenDescription));
    // Each cell speaks the name of the picture it shows and, as its description, its row and
    // column.
    for (Cell c : kCells) {
        QCOMPARE(spokenName(window.imgGrid(c)), qs(controls::cellSpokenName(board.CellPicture(c))));
        QCOMPARE(spokenName(window.imgGrid(c), QAccessible::Description),
                 qs(controls::cellSpokenPlace(rowOf(c), columnOf(c))));
    }

    // Each text inside its control, in the control's own font and with real glyphs.
    for (QPushButton* button : {mix, exit}) {
        // Fit is measured with the marker, as drawn. The glyph check uses the plain caption, so
        // the marker character itself is not looked up in the font.
        faults << overflow(button->objectName(), button->text(), button->font(),
                           buttonContents(button));
        faults << missingGlyphs(qs(controls::plainCaption(button->text().toStdString())),
                                button->font());
    }
    for (QAction* title : titles) {
        const QRect place = bar->actionGeometry(title);
        // A title outside the bar, or on a different top from the first title, means the bar
        // wrapped its titles onto a second line.
        if (!bar->rect().contains(place) || place.top() != bar->actionGeometry(titles[0]).top()) {
            faults << QStringLiteral("menu title \"%1\" at %2,%3 %4 x %5 off the bar's one line")
                          .arg(title->text())
                          .arg(place.x())
                          .arg(place.y())
                          .arg(place.width())
                          .arg(place.height());
        }
        faults << overflow(QStringLiteral("menu title"), title->text(), bar->font(), place);
        faults << missingGlyphs(qs(controls::plainCaption(title->text().toStdString())),
                                bar->font());
    }
    // Menu items are checked for glyphs only, in the menu's font.
    for (QAction* item : items) {
        faults << missingGlyphs(qs(controls::plainCaption(item->text().toStdString())),
                                game->font());
    }
    // The client area keeps its size: the bar may grow a little for another script, no more.
    QCOMPARE(window.centralWidget()->size(), QSize(324, 278));
    // The window must be exactly bar plus client area, so a taller bar grows the window instead of
    // shrinking the board.
    QCOMPARE(window.height(), bar->height() + 278);

    // Access keys: unique within the window and within the menu, each its caption's own.
    std::set<char32_t> windowKeys, menuKeys;
    // The window's keys are Game's title, Mix and Exit, and Author's title is not among them. A
    // false second from insert() means a repeated key, including two captions that both have none.
    for (const QString& caption : {titles[1]->text(), mix->text(), exit->text()}) {
        faults << keyFault(caption);
        if (!windowKeys.insert(keyOf(caption)).second) {
            faults << QStringLiteral("\"%1\": its access key is taken in the window").arg(caption);
        }
    }
    // The menu's items have their own set, separate from the window's, so an item may share a key
    // with a window control.
    for (QAction* item : items) {
        faults << keyFault(item->text());
        if (!menuKeys.insert(keyOf(item->text())).second) {
            faults
                << QStringLiteral("\"%1\": its access key is taken in the menu").arg(item->text());
        }
    }

    // The author dialog.
    {
        FrmAuthTovrin dialog;
        dialog.show();
        // Only exposure is awaited. The dialog's texts and geometry are read, not typed into.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* ok = dialog.findChild<QPushButton*>(QLatin1String(controls::kCmdOK.name));
        auto* label1 = dialog.findChild<QLabel*>(QLatin1String(controls::kLabel1.name));
        auto* label4 = dialog.findChild<QLabel*>(QLatin1String(controls::kLabel4.name));
        QCOMPARE(spokenName(&dialog), translated(controls::kAuthSpokenName));
        // OK's caption and both of label4's texts are compared with the untranslated constants, so
        // they must stay the same in every language.
        QCOMPARE(ok->text(), QString::fromUtf8(controls::kCmdOK.caption));
        QCOMPARE(ok->toolTip(), translated(controls::kCmdOKTip));
        QCOMPARE(label1->text(), translated(controls::kLabel1.caption));
        QCOMPARE(label1->toolTip(), translated(controls::kLabel1.tip));
        // label1 is read aloud as exactly what it shows.
        QCOMPARE(spokenName(label1), label1->text());
        QCOMPARE(label4->text(), QString::fromUtf8(controls::kLabel4.caption));
        QCOMPARE(label4->toolTip(), QString::fromUtf8(controls::kLabel4.tip));

        faults << overflow(QStringLiteral("OK"), ok->text(), ok->font(), buttonContents(ok));
        for (QLabel* label : {label1, label4}) {
            faults << overflow(label->objectName(), label->text(), label->font(),
                               label->contentsRect());
            faults << missingGlyphs(label->text(), label->font());
        }
        // Tooltips are checked in QToolTip::font(), the font they are drawn in, not the widget's.
        for (const QWidget* tipped : std::initializer_list<const QWidget*>{ok, label1}) {
            faults << missingGlyphs(tipped->toolTip(), QToolTip::font());
        }
        // "Written by : " ends before the name starts, the name ends inside the dialog, and
        // neither runs into OK.
        if (label1->geometry().right() >= label4->geometry().left() ||
            label4->geometry().right() >= dialog.width() ||
            label1->geometry().intersects(ok->geometry()) ||
            label4->geometry().intersects(ok->geometry())) {
            // Formats a geometry as inclusive edges. For example, QRect(10, 20, 100, 17) gives
            // "10..109 x 20..36", because right() is left + width - 1.
            const auto box = [](const QWidget* widget) {
                const QRect r = widget->geometry();
                return QStringLiteral("%1..%2 x %3..%4")
                    .arg(r.left())
                    .arg(r.right())
                    .arg(r.top())
                    .arg(r.bottom());
            };
            faults << QStringLiteral("labels at %1 and %2, OK at %3, in a dialog %4 wide")
                          .arg(box(label1), box(label4), box(ok))
                          .arg(dialog.width());
        }
        // Only logged with qInfo, not a fault: label1's measured width and family beside the room
        // the layout table gives between the two labels' left edges, converted by twips.
        const int room = twips(controls::kLabel4.place.left - controls::kLabel1.place.left);
        qInfo("%s: \"%s\" %d wide in %s, the table's room %d", qPrintable(language),
              qPrintable(label1->text()),
              QFontMetrics(label1->font()).horizontalAdvance(label1->text()),
              qPrintable(QFontInfo(label1->font()).family()), room);
    }
    // The Statistics dialog, with results as wide as a player's are likely to be, and Reset's
    // question.
    {
        score::Records records;
        // Values with many digits, so that the cells get long texts.
        records.at(Difficulty::Any) = {123456, 99999, 0, 3'725'000};
        records.at(Difficulty::Hardest) = {100000, 0, 88, 599'000};
        // Years of days in a row, the last of them today.
        const Date today{2026, 12, 14};
        records.today.record = {3650, 3649, 0, 3'725'000};
        records.today.last = score::DayResult{dayNumber(today), 22, 22, 3'725'000, false};
        records.today.streak = 3650;
        records.today.longest = 3650;
        // The records go through their stored text into a Scorekeeper, and the dialog shows what
        // that keeper reads for today.
        testing::MemoryStore store;
        store.text = score::text(records);
        score::Scorekeeper keeper(store);
        FrmStatsTovrin stats(keeper, today);
        stats.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stats));
        auto* table = stats.findChild<QTableWidget*>(QLatin1String(controls::kStatsTableName));
        auto* ok = stats.findChild<QPushButton*>(QLatin1String(controls::kCmdStatsOK.name));
        auto* reset = stats.findChild<QPushButton*>(QLatin1String(controls::kCmdReset.name));
        QCOMPARE(stats.windowTitle(), translated(controls::kStatsCaption));
        QCOMPARE(spokenName(&stats), translated(controls::kStatsCaption));
        QCOMPARE(reset->text(), translated(controls::kCmdReset.caption));
        // A title bar's bold face, beside its close box.
        QFont titleFont = stats.font();
        titleFont.setBold(true);
        // The room is the dialog's width less two title-bar heights. For example, 300 wide with a
        // 30-pixel title bar leaves 240 for the bold title.
        const int closeBox = stats.style()->pixelMetric(QStyle::PM_TitleBarHeight);
        faults << overflow(QStringLiteral("Statistics' title"), stats.windowTitle(), titleFont,
                           QRect(0, 0, stats.width() - 2 * closeBox, stats.height()));
        faults << missingGlyphs(stats.windowTitle(), titleFont);
        QHeaderView* header = table->horizontalHeader();
        // Both margins apply on each side of a column. For example, a column 80 wide with a header
        // margin of 3 leaves 74 for the header text.
        const int headerMargin =
            stats.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const int cellMargin =
            stats.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString text = table->horizontalHeaderItem(column)->text();
            // Each header must be the catalogue's text, and each cell must be what statsCell makes
            // from the same records for today.
            QCOMPARE(text, translated(controls::kStatsColumns[column]));
            faults << overflow(
                QStringLiteral("header"), text, header->font(),
                QRect(0, 0, table->columnWidth(column) - 2 * headerMargin, header->height()));
            faults << missingGlyphs(text, header->font());
            for (int row = 0; row < table->rowCount(); ++row) {
                const QString cell = table->item(row, column)->text();
                QCOMPARE(cell, qs(controls::statsCell(records, row, column, today)));
                faults << overflow(QStringLiteral("cell"), cell, table->font(),
                                   QRect(0, 0, table->columnWidth(column) - 2 * cellMargin,
                                         table->rowHeight(row)));
                faults << missingGlyphs(cell, table->font());
            }
        }
        for (QPushButton* button : {ok, reset}) {
            faults << overflow(button->objectName(), button->text(), button->font(),
                               buttonContents(button));
            faults << missingGlyphs(qs(controls::plainCaption(button->text().toStdString())),
                                    button->font());
        }
        // Only Reset's key is checked in this dialog; the Statistics OK button's is not.
        faults << keyFault(reset->text());

        QStringList answers;
        // Clicking Reset opens the question through the event loop, and the second function runs
        // inside its modal loop. Buttons without an access key pass there, and those with one must
        // be correct and unique among the question's buttons.
        const bool asked = testing::whileModal<QMessageBox>(
            [&] { QTest::mouseClick(reset, Qt::LeftButton); },
            [&](QMessageBox& question) {
                QCOMPARE(question.text(), translated(controls::kResetQuestion));
                faults << missingGlyphs(question.text(), question.font());
                std::set<char32_t> keys;
                for (QAbstractButton* button : question.buttons()) {
                    answers << button->text();
                    faults << overflow(QStringLiteral("question's button"), button->text(),
                                       button->font(),
                                       buttonContents(qobject_cast<QPushButton*>(button)));
                    faults << missingGlyphs(
                        qs(controls::plainCaption(button->text().toStdString())), button->font());
                    if (keyOf(button->text()) != 0) {
                        faults << keyFault(button->text());
                        if (!keys.insert(keyOf(button->text())).second) {
                            faults << QStringLiteral("\"%1\": its access key is taken in the "
                                                     "question")
                                          .arg(button->text());
                        }
                    }
                }
                // Escape closes the question, so whileModal sees it closed by the function. The
                // records are not checked afterwards.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            });
        // True only if the question opened, became active, and was closed by the function above.
        QVERIFY(asked);
        // Both lists are sorted because QMessageBox orders its buttons by the platform's dialog
        // layout. Only the set of answers is compared.
        answers.sort();
        QStringList expected = {translated(controls::kResetYes), translated(controls::kResetNo)};
        expected.sort();
        QCOMPARE(answers, expected);
    }
    // Passing checks appended empty strings; they are removed before the faults are counted.
    faults.removeAll(QString());
    // The Statistics dialog took the focus. The window must be active again so the keys typed
    // below reach it.
    window.activateWindow(); // the dialog had the focus
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(QApplication::focusWidget());
    // All faults so far are reported together, one per line, so a translator sees every problem of
    // a language at once.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n    "))));

    // Solved: the count in the caption and on the mark, for counts that take each of the
    // languages' plural forms. Played along the hints, so the fewest is the count too.
    // While playing, the moves in the caption beside the close box, in a title bar's bold face.
    QFont titleFont = window.font();
    titleFont.setBold(true);
    // Same room as the Statistics title: the window's width less two title-bar heights, in bold.
    const QRect titleRoom(
        0, 0, window.width() - 2 * window.style()->pixelMetric(QStyle::PM_TitleBarHeight),
        window.height());
    for (const int n : {22, 21, 11, 5, 2, 1}) {
        // Each n starts exactly as far from home as layoutAt leaves it, and is then solved by
        // clicking the hinted cell n times.
        QVERIFY(board.setLayout(layoutAt(board, n)));
        for (int move = 0; move < n; ++move) {
            QTest::mouseClick(window.imgGrid(board.ShowHint()->cell), Qt::LeftButton);
            // The caption is checked after the first click and when two moves remain. For n = 22
            // that is moves 0 and 20. For n = 2 both conditions meet at move 0, so it is checked
            // once.
            if (!board.Closed() && (move == 0 || move + 2 == n)) {
                QCOMPARE(window.windowTitle(), qs(controls::formCaption(board)));
                faults << overflow(QStringLiteral("caption"), window.windowTitle(), titleFont,
                                   titleRoom);
                faults << missingGlyphs(window.windowTitle(), titleFont);
            }
        }
        QVERIFY(board.IsSolved());
        QCOMPARE(window.windowTitle(), qs(controls::formCaption(board)));
        // When solved, the caption and cell 17's spoken name carry the count texts made for this
        // board.
        QCOMPARE(spokenName(window.imgGrid(17)), qs(controls::completionSpokenName(board)));
    }
    // A second batch of faults, for the captions and glyphs of the play above.
    faults.removeAll(QString());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n    "))));

    // Alt with Mix's key, as this language's keyboard types it, mixes.
    typeKey(QApplication::focusWidget(), keyOf(mix->text()), Qt::AltModifier);
    // Alt with Mix's key must leave the board no longer solved, and the caption back to the plain
    // form name.
    QVERIFY2(!board.IsSolved(), qPrintable(mix->text()));
    QCOMPARE(window.windowTitle(), QString::fromUtf8(controls::kFormCaption));

    // Alt with Game's key opens the menu, and each item's key chooses its item. Two moves and
    // an undo leave all four able to act, in an order where each still can.
    QVERIFY(board.setLayout("1 2 3 / 4 . 5 / 7 8 6"));
    QTest::mouseClick(window.imgGrid(6), Qt::LeftButton);
    QTest::mouseClick(window.imgGrid(5), Qt::LeftButton);
    QCOMPARE(board.MovesMade(), 2);
    board.Undo();
    for (const controls::MenuItem* item :
         {&controls::kMnuHint, &controls::kMnuRedo, &controls::kMnuUndo, &controls::kMnuSolve}) {
        // Each round opens the menu with Alt and Game's key, waits for the menu to appear, types
        // the item's key without a modifier, and expects exactly one trigger and the menu closed
        // again.
        auto* action = window.findChild<QAction*>(QLatin1String(item->name));
        QVERIFY2(action->isEnabled(), item->name);
        QSignalSpy chosen(action, &QAction::triggered);
        typeKey(QApplication::focusWidget(), keyOf(titles[1]->text()), Qt::AltModifier);
        QTRY_VERIFY2(game->isVisible(), qPrintable(titles[1]->text()));
        typeKey(game, keyOf(action->text()));
        QVERIFY2(chosen.count() == 1, qPrintable(action->text()));
        QTRY_VERIFY(!game->isVisible());
    }
    // Solve is chosen last, so the board is then solving.
    QVERIFY(board.Solving());

    // Today's puzzle by its key, named in the caption.
    auto* today = window.findChild<QAction*>(QLatin1String(controls::kMnuToday.name));
    typeKey(QApplication::focusWidget(), keyOf(titles[1]->text()), Qt::AltModifier);
    QTRY_VERIFY2(game->isVisible(), qPrintable(titles[1]->text()));
    typeKey(game, keyOf(today->text()));
    QTRY_VERIFY(!game->isVisible());
    // Choosing Today's item must set a mix date on the board and add the translated name of
    // today's puzzle to the caption.
    QVERIFY2(board.MixDate(), qPrintable(today->text()));
    QCOMPARE(window.windowTitle(),
             QString::fromUtf8(controls::kFormCaption) + " - " + translated(controls::kTodayName));
}

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
