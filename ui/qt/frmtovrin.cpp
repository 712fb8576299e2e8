// The puzzle window: lays out its controls from the twip table, carries out the board's cell
// operations, and hands every click to the board.
#include "frmtovrin.h"

#include "controls.h"
#include "frmauthtovrin.h"
#include "frmstatstovrin.h"
#include "qtpictures.h"
#include "settings.h"
#include "twips.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QShortcutEvent>
#include <QShowEvent>
#include <QTimer>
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

// A text of the table in the player's language. (QObject::tr is Qt's catalogue, not ours.)
QString translated(const char* text) {
    return QString::fromUtf8(i18n::tr(text));
}

QPushButton* commandButton(const controls::Button& control, QWidget* parent) {
    auto* button = new CommandButton(translated(control.caption), parent);
    button->setObjectName(QLatin1String(control.name));
    button->setGeometry(twipsRect(control.place));
    // Enter presses whichever button has the focus, as on the classic desktop.
    button->setAutoDefault(true);
    return button;
}

QString cellDescription(Cell c) {
    return QString::fromStdString(controls::cellSpokenPlace(rowOf(c), columnOf(c)));
}

QAction* menuItem(const controls::MenuItem& item, QMenu* menu) {
    QAction* action = menu->addAction(translated(item.caption));
    action->setObjectName(QLatin1String(item.name));
    action->setMenuRole(QAction::NoRole);
    QList<QKeySequence> keys;
    for (int i = 0; i < item.shortcutCount; ++i) {
        const controls::Shortcut& key = item.shortcuts[i];
        const Qt::KeyboardModifiers with =
            key.shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
        keys.append(QKeySequence(QKeyCombination(with, Qt::Key(key.letter))));
    }
    action->setShortcuts(keys);
    return action;
}

// A checkable item of a menu as a screen reader sees it. Qt 6.4's own menu item gives no
// description and its AT-SPI bridge shows a checkable item as a plain one, so the description
// says whether it is checked; the rest is as Qt's own item has it.
class CheckableMenuItem final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CheckableMenuItem(QAction* action, QMenu* menu) : action_(action), menu_(menu) {}

    bool isValid() const override { return action_ && menu_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menu_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) {
            return {};
        }
        switch (t) {
        case QAccessible::Name:
            return QString::fromStdString(controls::plainCaption(action_->text().toStdString()));
        case QAccessible::Description:
            return translated(action_->isChecked() ? controls::kCheckedDescription
                                                   : controls::kUncheckedDescription);
        case QAccessible::Accelerator: {
            const QKeySequence key = QKeySequence::mnemonic(action_->text());
            return key.isEmpty() ? QString() : key.toString(QKeySequence::NativeText);
        }
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid() || !menu_->isVisible()) {
            return {};
        }
        const QRect place = menu_->actionGeometry(action_);
        return {menu_->mapToGlobal(place.topLeft()), place.size()};
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.invisible = !menu_->isVisible() || !action_->isVisible();
        state.focusable = true;
        state.focused = menu_->activeAction() == action_;
        state.disabled = !action_->isEnabled();
        state.checkable = true;
        state.checked = action_->isChecked();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid() && action_->isEnabled()) {
            action_->trigger();
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        const QString key = text(QAccessible::Accelerator);
        return name == pressAction() && !key.isEmpty() ? QStringList{key} : QStringList{};
    }

private:
    QPointer<QAction> action_;
    QPointer<QMenu> menu_;
};

QAccessibleInterface* checkableMenuItem(const QString& key, QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    if (key != QLatin1String("QAction") || !action || !action->isCheckable()) {
        return nullptr;
    }
    for (QObject* owner : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(owner)) {
            return new CheckableMenuItem(action, menu);
        }
    }
    return nullptr;
}

// The player's store: Tovrin/Tovrin.conf in the configuration folder, whatever the program's
// own names are.
QSettings store() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tovrin"),
                     QStringLiteral("Tovrin"));
}

// A stored text, or "" for a value of any other kind, which then reads as the default.
std::string storedText(const QSettings& settings, const char* key) {
    const QVariant value = settings.value(QLatin1String(key));
    return value.typeId() == QMetaType::QString ? value.toString().toStdString() : std::string();
}

} // namespace

std::string FrmTovrin::RecordsStore::read() {
    return storedText(store(), score::kRecordsKey);
}

void FrmTovrin::RecordsStore::write(const std::string& text) {
    QSettings settings = store();
    settings.setValue(QLatin1String(score::kRecordsKey), QString::fromStdString(text));
    // A write that fails keeps the records for this run: nothing to tell the player.
    settings.sync();
}

FrmTovrin::FrmTovrin(QWidget* parent, Clock& clock)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      board_(*this, random_, clock, &keeper_) {
    setObjectName(QStringLiteral("FrmTovrin"));
    setWindowTitle(QString::fromUtf8(controls::kFormCaption));

    auto* client = new QWidget(this);
    client->setFixedSize(twips(controls::kFormClientWidth), twips(controls::kFormClientHeight));
    setCentralWidget(client);

    // The one top-level command sits in the window's own menu bar on every platform.
    menuBar()->setNativeMenuBar(false);
    menuBar()->setAccessibleName(translated(controls::kMenuBarSpokenName));
    MnuAuthor = menuBar()->addAction(translated(controls::kMenuAuthor));
    MnuAuthor->setObjectName(QStringLiteral("MnuAuthor"));
    MnuAuthor->setMenuRole(QAction::NoRole);
    // Queued: whoever triggers the command, a screen reader's action among them, gets its answer
    // at once, and the dialog's modal loop runs after.
    connect(MnuAuthor, &QAction::triggered, this, &FrmTovrin::MnuAuthor_Click,
            Qt::QueuedConnection);

    // The Game menu, right of Author. The window holds its commands too, so that their
    // shortcuts work while the menu is closed.
    MnuGame = menuBar()->addMenu(translated(controls::kMenuGame));
    MnuGame->setObjectName(QLatin1String(controls::kMenuGameName));
    // Once per program, before a screen reader first asks for a menu item.
    static const bool describesChecks = (QAccessible::installFactory(checkableMenuItem), true);
    (void)describesChecks;
    MnuDifficulty = new QActionGroup(this);
    MnuDifficulty->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (std::size_t i = 0; i < controls::kGameMenuSize; ++i) {
        const controls::MenuItem& item = controls::kGameMenu[i];
        if (item.separatorBefore) {
            MnuGame->addSeparator();
        }
        QAction* action = menuItem(item, MnuGame);
        if (item.kind != controls::MenuKind::Command) {
            action->setCheckable(true);
            connect(action, &QAction::toggled, this, [action] { describeCheck(action); });
        }
        if (item.kind == controls::MenuKind::Radio) {
            MnuDifficulty->addAction(action);
        }
        // Statistics is queued, as Author is.
        connect(
            action, &QAction::triggered, this,
            [this, &item](bool checked) { MnuGame_Click(item, checked); },
            item.command == controls::GameCommand::Statistics ? Qt::QueuedConnection
                                                              : Qt::AutoConnection);
        MnuGameItems[i] = action;
    }
    addActions(MnuGame->actions());
    // Share result depends on the date as well as the board: a day that has passed since the
    // last change greys it.
    connect(MnuGame, &QMenu::aboutToShow, this, &FrmTovrin::updateCommands);
    // Whether the application can be seen, where the platform tells (not X11).
    connect(
        qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            applicationSeen_ = state != Qt::ApplicationHidden && state != Qt::ApplicationSuspended;
            updateSeen();
        });
    HintTimer = new QTimer(this);
    HintTimer->setInterval(controls::kHintBlinkMs);
    connect(HintTimer, &QTimer::timeout, this, &FrmTovrin::HintTimer_Timer);
    SolveTimer = new QTimer(this);
    SolveTimer->setInterval(controls::kSolveStepMs);
    connect(SolveTimer, &QTimer::timeout, this, [this] { board_.SolveStep(); });
    // Any key stops Solve; the keys of commands stop it through the board.
    qApp->installEventFilter(this);

    for (int k = 0; k < kPictureCount; ++k) {
        ImgSrc[k] = toIndexedQImage(boardPicture(k));
    }
    for (Cell c : kCells) {
        auto* cell = new CellImage(client);
        cell->setObjectName(QStringLiteral("ImgGrid(%1)").arg(c));
        cell->setGeometry(twipsRect(controls::cellPlace(rowOf(c), columnOf(c))));
        cell->setAccessibleDescription(cellDescription(c));
        connect(cell, &CellImage::clicked, this, [this, c] { ImgGrid_Click(c); });
        ImgGrid[c] = cell;
    }

    // CmdNone lies beyond the client area, never seen: it holds the focus at start so that
    // Enter does nothing until the player picks a button.
    CmdNone = commandButton(controls::kCmdNone, client);
    CmdNone->setDefault(true);
    // What a screen reader announces first, as the focus starts here.
    CmdNone->setAccessibleName(translated(controls::kCmdNoneSpokenName));
    CmdNone->setAccessibleDescription(translated(controls::kCmdNoneSpokenDescription));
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
    loadSettings();
    board_.InitBoard();
    board_.Mix(difficulty_);
}

void FrmTovrin::loadSettings() {
    const QSettings settings = store();
    difficulty_ = settings::difficultyFrom(storedText(settings, settings::kDifficultyKey));
    board_.SetSound(settings::soundFrom(storedText(settings, settings::kSoundKey)));
    for (std::size_t i = 0; i < controls::kGameMenuSize; ++i) {
        const controls::MenuItem& item = controls::kGameMenu[i];
        if (item.kind == controls::MenuKind::Radio) {
            MnuGameItems[i]->setChecked(item.difficulty == difficulty_);
        } else if (item.kind == controls::MenuKind::Check) {
            MnuGameItems[i]->setChecked(board_.Sound());
        }
    }
}

FrmTovrin::~FrmTovrin() {
    if (unsaved_) {
        saveSettings();
    }
}

void FrmTovrin::keepSettings() {
    // After the board is shown, as writing the file takes longer than the mix.
    if (!std::exchange(unsaved_, true)) {
        QMetaObject::invokeMethod(this, &FrmTovrin::saveSettings, Qt::QueuedConnection);
    }
}

void FrmTovrin::saveSettings() {
    unsaved_ = false;
    QSettings settings = store();
    const auto text = [](std::string_view value) {
        return QString::fromLatin1(value.data(), qsizetype(value.size()));
    };
    settings.setValue(QLatin1String(settings::kDifficultyKey),
                      text(settings::difficultyText(difficulty_)));
    settings.setValue(QLatin1String(settings::kSoundKey),
                      text(settings::soundText(board_.Sound())));
    // A write that fails leaves the game as chosen for this run: nothing to tell the player.
    settings.sync();
}

void FrmTovrin::describeCheck(QAction* action) {
    QAccessibleEvent described(action, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent changed(action, checked);
    QAccessible::updateAccessibility(&changed);
}
void FrmTovrin::ImgGrid_Click(Cell c) {
    board_.ClickCell(c);
}

void FrmTovrin::CmdMix_Click() {
    board_.Mix(difficulty_);
}

void FrmTovrin::MnuDifficulty_Click(Difficulty d) {
    difficulty_ = d; // the group has checked its item
    keepSettings();
    board_.Mix(d);
}

void FrmTovrin::MnuToday_Click() {
    // The chosen difficulty stays, for the next Mix.
    board_.MixToday();
}

void FrmTovrin::MnuShare_Click() {
    // The date may have moved on since the item was last greyed.
    const std::optional<score::DayResult> result = board_.SharedResult();
    if (!result) {
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(controls::shareText(*result)));
    setWindowTitle(QString::fromStdString(controls::sharedCaption()));
    announce(translated(controls::kSharedNote));
    sharedSaid_ = true;
}

void FrmTovrin::MnuSound_Click(bool on) {
    board_.SetSound(on);
    keepSettings();
}

void FrmTovrin::CmdExit_Click() {
    close();
    QCoreApplication::exit(0);
}

void FrmTovrin::MnuAuthor_Click() {
    FrmAuthTovrin dialog;
    showModal(dialog);
}

void FrmTovrin::MnuStatistics_Click() {
    FrmStatsTovrin dialog(keeper_, board_.Today());
    showModal(dialog);
}

void FrmTovrin::showModal(QDialog& dialog) {
    // Nothing plays on under the dialog.
    board_.StopSolve();
    HintTimer->stop();
    board_.BlinkHint(false);
    // Modal without an owner. Modality stops the mouse and keys but not a screen reader's
    // actions, so the window is disabled as well: a disabled widget takes no press by any route.
    const QPointer<QWidget> focus = focusWidget();
    setEnabled(false);
    // Enabled again in the same step that hides the dialog, so that nobody who sees it gone
    // finds the window still closed.
    connect(&dialog, &QDialog::finished, this, [this] { setEnabled(true); });
    dialog.exec();
    if (focus) {
        focus->setFocus(); // disabling took the focus away
    }
}

void FrmTovrin::MnuGame_Click(const controls::MenuItem& item, bool checked) {
    switch (item.command) {
    case controls::GameCommand::Undo:
        board_.Undo();
        break;
    case controls::GameCommand::Redo:
        board_.Redo();
        break;
    case controls::GameCommand::Hint:
        MnuHint_Click();
        break;
    case controls::GameCommand::Solve:
        MnuSolve_Click();
        break;
    case controls::GameCommand::Difficulty:
        MnuDifficulty_Click(item.difficulty);
        break;
    case controls::GameCommand::Today:
        MnuToday_Click();
        break;
    case controls::GameCommand::Share:
        MnuShare_Click();
        break;
    case controls::GameCommand::Sound:
        MnuSound_Click(checked);
        break;
    case controls::GameCommand::Statistics:
        MnuStatistics_Click();
        break;
    }
}

void FrmTovrin::MnuHint_Click() {
    const std::optional<Hint> hint = board_.ShowHint();
    if (!hint) {
        return;
    }
    const QString text = QString::fromStdString(controls::hintText(*hint));
    sharedSaid_ = false; // the hint takes the note's place
    hinted_ = hint->cell;
    ImgGrid[hinted_]->setAccessibleDescription(text);
    announce(text);
    hintPhase_ = 0;
    board_.BlinkHint(controls::hintBlinkBlank(hintPhase_));
    HintTimer->start();
}

void FrmTovrin::HintTimer_Timer() {
    board_.BlinkHint(controls::hintBlinkBlank(++hintPhase_));
    if (hintPhase_ + 1 >= controls::kHintBlinkPhases) {
        HintTimer->stop();
    }
}

void FrmTovrin::MnuSolve_Click() {
    board_.StartSolve();
    if (board_.Solving()) {
        SolveTimer->start();
    }
}

void FrmTovrin::announce(const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (!text.isEmpty()) {
        QAccessibleAnnouncementEvent event(this, text);
        QAccessible::updateAccessibility(&event);
    }
#else
    // Qt before 6.8 has no announcement. A screen reader speaks a new description of the
    // widget with the focus, so that widget carries the text until the next move.
    if (announcer_) {
        announcer_->setAccessibleDescription(announcerDescription_);
    }
    announcer_ = nullptr;
    if (!text.isEmpty()) {
        QWidget* focus = focusWidget() ? focusWidget() : CmdNone;
        announcer_ = focus;
        announcerDescription_ = focus->accessibleDescription();
        focus->setAccessibleDescription(text);
    }
#endif
}

void FrmTovrin::commandsChanged() {
    // The note that the result is on the clipboard lasts until the board changes.
    if (std::exchange(sharedSaid_, false)) {
        announce({});
    }
    // The board changed under the hint: its blink and texts end.
    if (hinted_ != 0 && board_.HintCell() != hinted_) {
        HintTimer->stop();
        ImgGrid[hinted_]->setAccessibleDescription(cellDescription(hinted_));
        announce({});
        hinted_ = 0;
    }
    if (!board_.Solving()) {
        SolveTimer->stop();
    }
    updateCommands();
    setWindowTitle(QString::fromStdString(controls::formCaption(board_)));
}

void FrmTovrin::updateCommands() {
    // An action is no widget: the menu commands follow the window's enabled state by hand.
    const bool on = isEnabled();
    for (std::size_t i = 0; i < controls::kGameMenuSize; ++i) {
        if (MnuGameItems[i]) {
            MnuGameItems[i]->setEnabled(
                on && controls::canChoose(board_, controls::kGameMenu[i].command));
        }
    }
}

void FrmTovrin::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && MnuAuthor) {
        MnuAuthor->setEnabled(isEnabled());
        commandsChanged();
    }
    if (event->type() == QEvent::WindowStateChange) {
        updateSeen();
    }
    QMainWindow::changeEvent(event);
}

void FrmTovrin::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    updateSeen();
}

void FrmTovrin::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    updateSeen();
}

void FrmTovrin::updateSeen() {
    board_.SetVisible(isVisible() && !isMinimized() && applicationSeen_);
}

bool FrmTovrin::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && board_.Solving() && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        board_.StopSolve();
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrmTovrin::showPicture(Cell c, Picture k) {
    ImgGrid[c]->setPicture(ImgSrc[k]);
    // What a screen reader says of the cell, from the same picture the player sees. The
    // blank of the hint's blink is no news to it.
    if (c == hinted_ && board_.HintCell() == c) {
        return;
    }
    if (k == kCompletionMark) {
        ImgGrid[c]->setAccessibleName(
            QString::fromStdString(controls::completionSpokenName(board_)));
        return;
    }
    ImgGrid[c]->setAccessibleName(QString::fromStdString(controls::cellSpokenName(k)));
}

void FrmTovrin::setCellEnabled(Cell c, bool enabled) {
    ImgGrid[c]->setEnabled(enabled);
}

void FrmTovrin::beep() {
    QApplication::beep();
    emit beeped();
}

} // namespace tovrin
