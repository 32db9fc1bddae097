#pragma once
// Everything that would block a test or needs a person goes through Platform.
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

class QAction;
class QMenu;
class QPoint;
class QWidget;

class Platform {
public:
    enum class SaveAnswer { Save, DontSave, Cancel };

    virtual ~Platform() = default;

    // Modal message with the caution icon and one "OK" button.
    virtual void notice(const QString& text) = 0;
    // Modal message with the caution icon and one "Weiter" button.
    virtual void errorReport(const QString& message) = 0;
    // The close prompt: "Sichern", "Nicht sichern" or "Abbrechen".
    virtual SaveAnswer askSaveChanges(const QString& message, const QString& explanation) = 0;
    // A question with the question icon and its own buttons: the index of the
    // button pressed, the escape button's when the box goes otherwise.
    virtual int ask(const QString& message, const QString& explanation, const QStringList& buttons,
                    int defaultButton, int escapeButton) = 0;
    // A notice that does not wait for the user.
    virtual void passingNotice(const QString& text) = 0;
    virtual std::optional<QString> openFile(const QString& title, const QString& folder,
                                            const QString& filter) = 0;
    virtual std::optional<QString> saveFile(const QString& folder, const QString& proposedName,
                                            const QString& filter) = 0;
    virtual void beep() = 0;
    // Shows a pop-up menu at a screen position; the chosen item, or nullptr.
    virtual QAction* popUp(QMenu& menu, const QPoint& globalPos) = 0;
    // Live state of the menu-shortcut key (Control; Command on macOS) and of Option (Alt).
    virtual bool commandKeyDown() = 0;
    virtual bool optionKeyDown() = 0;
    virtual void openUrl(const QUrl& url) = 0;
    virtual void bringToFront() = 0;
    // The folder of the default lexicon "Lexikon.LEX": the program's own, or
    // the user's data folder when the program is installed.
    virtual QString applicationFolder() = 0;
    virtual QString desktopFolder() = 0;
    // The user's own data folder (made when missing), where the recovery
    // copy of unsaved changes is kept.
    virtual QString userDataFolder() = 0;
};

// The platform in use; the real one unless a test or benchmark installed another.
Platform& platform();
// Installs p (not owned); nullptr goes back to the real platform.
void setPlatform(Platform* p);

class QtPlatform : public Platform {
public:
    void notice(const QString& text) override;
    void errorReport(const QString& message) override;
    SaveAnswer askSaveChanges(const QString& message, const QString& explanation) override;
    int ask(const QString& message, const QString& explanation, const QStringList& buttons, int defaultButton,
            int escapeButton) override;
    void passingNotice(const QString& text) override;
    std::optional<QString> openFile(const QString& title, const QString& folder,
                                    const QString& filter) override;
    std::optional<QString> saveFile(const QString& folder, const QString& proposedName,
                                    const QString& filter) override;
    void beep() override;
    QAction* popUp(QMenu& menu, const QPoint& globalPos) override;
    bool commandKeyDown() override;
    bool optionKeyDown() override;
    void openUrl(const QUrl& url) override;
    void bringToFront() override;
    QString applicationFolder() override;
    QString desktopFolder() override;
    QString userDataFolder() override;
};
