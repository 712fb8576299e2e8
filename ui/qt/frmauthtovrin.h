// The credits dialog that the "Author" command shows.
#pragma once

#include <QDialog>
#include <QFont>

class QLabel;
class QPushButton;

namespace tovrin {

// The named face where the machine has it, else the nearest sans serif of the same size.
QFont sansFont(const QString& family, qreal points, bool bold);
// The author dialog's face colour and font, which the Statistics dialog shares.
void setDialogFace(QDialog& dialog);

// Holds no state: the "Author" command makes a fresh one each time and OK, Enter or Esc
// closes it.
class FrmAuthTovrin : public QDialog {
    Q_OBJECT

public:
    explicit FrmAuthTovrin(QWidget* parent = nullptr);

private:
    void Form_Load();
    void CmdOK_Click();

    QPushButton* CmdOK = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
};

} // namespace tovrin
