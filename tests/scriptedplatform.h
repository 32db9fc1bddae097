#pragma once
// The platform of the tests and the benchmark.
#include "shell/platform.h"

#include <QList>
#include <QStringList>
#include <QUrl>
#include <optional>

// A platform for tests and benchmarks: records every notice, error report,
// beep and dialog, answers dialogs from queues, and lists every dialog that
// came without a prepared answer in `unexpected`.
class ScriptedPlatform : public Platform {
public:
    QStringList notices;
    QStringList errorReports;
    QStringList dialogs;            // titles / kinds of the file dialogs shown
    QStringList questions;          // each question's message and explanation, joined by "|"
    QList<int> questionAnswers;     // the index of the button to press
    QStringList passingNotices;
    QStringList unexpected;
    QList<std::optional<QString>> openAnswers;
    QList<std::optional<QString>> saveAnswers;
    QList<SaveAnswer> closeAnswers;
    QStringList menus;              // each pop-up menu shown, its item texts joined by "|"
    QStringList menuAnswers;        // the item text to choose; "" closes the menu without a choice
    QString lastFilter;
    QString lastFolder;
    QString lastProposedName;
    int beeps = 0;
    bool command = false;
    bool option = false;
    QList<QUrl> openedUrls;
    int broughtToFront = 0;
    QString appFolder;
    QString desktop;
    QString dataFolder;

    void notice(const QString& text) override;
    void errorReport(const QString& message) override;
    SaveAnswer askSaveChanges(const QString& message, const QString& explanation) override;
    int ask(const QString& message, const QString& explanation, const QStringList& buttons, int defaultButton,
            int escapeButton) override;
    void passingNotice(const QString& text) override { passingNotices << text; }
    std::optional<QString> openFile(const QString& title, const QString& folder,
                                    const QString& filter) override;
    std::optional<QString> saveFile(const QString& folder, const QString& proposedName,
                                    const QString& filter) override;
    void beep() override { ++beeps; }
    QAction* popUp(QMenu& menu, const QPoint& globalPos) override;
    bool commandKeyDown() override { return command; }
    bool optionKeyDown() override { return option; }
    void openUrl(const QUrl& url) override { openedUrls << url; }
    void bringToFront() override { ++broughtToFront; }
    QString applicationFolder() override { return appFolder; }
    QString desktopFolder() override { return desktop; }
    QString userDataFolder() override { return dataFolder; }
};
