#pragma once
// The about window: logo, notice, version date and the two links. It is the
// start-up screen, and the main window appears when it is closed.
#include <QDialog>

class QLabel;
class QPushButton;

// The author's address and the web site, set when the program is built.
QString authorEmail();
QString websiteAddress();

class aboutme : public QDialog {
    Q_OBJECT
public:
    aboutme();

    QLabel* Canvas1 = nullptr;
    QLabel* Versionsdatum = nullptr;
    QPushButton* AboutOK = nullptr;
    QLabel* StaticText3 = nullptr; // the e-mail link
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText1 = nullptr; // the notice
    QLabel* StaticText5 = nullptr; // the web link, inside the notice
    QLabel* Canvas2 = nullptr;

    void Event_Open();
    void AboutOK_Action();
    bool StaticText3_MouseDown();
    void StaticText3_MouseUp();
    bool StaticText5_MouseDown();
    void StaticText5_MouseUp();

    void done(int result) override;

private:
    bool m_closed = false;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The single about window, created and shown (modal) on first use.
class aboutme& aboutme();
