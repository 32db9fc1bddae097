#include "ui/accessibility.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>

namespace {

constexpr char kKeepName[] = "vokaboKeepsAccessibleName";
constexpr char kWindow[] = "vokaboIsWindow";

// A read-only text: what a widget shows, for screen readers that read text.
class ShownText : public QAccessibleTextInterface {
public:
    virtual QString shown() const = 0;

    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(shown().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return QString();
    }
};

// A pop-up announced by its name, with its chosen item as its value, its
// text and (without a description of its own) its description; in the list
// of items the chosen one is the selected one.
class NamedComboBox : public QAccessibleWidget, public ShownText {
public:
    explicit NamedComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
    QString shown() const override { return combo()->currentText(); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return combo()->accessibleName();
        if (t == QAccessible::Value || (t == QAccessible::Description && combo()->accessibleDescription().isEmpty()))
            return shown();
        return QAccessibleWidget::text(t);
    }
    // The list of items, as a pop-up shows it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == combo()->view() ? 0 : -1;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        return s;
    }
    QStringList actionNames() const override { return QStringList{showMenuAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction())
            combo()->view()->isVisible() ? combo()->hidePopup() : combo()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

class NamedLabel : public QAccessibleWidget, public ShownText {
public:
    explicit NamedLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString shown() const override { return static_cast<QLabel*>(widget())->text(); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->accessibleName();
        if (t == QAccessible::Value || (t == QAccessible::Description && widget()->accessibleDescription().isEmpty()))
            return shown();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* markedWidgets(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // A window of its own that is no dialog and no main window: without
    // this, Qt reports it as a mere client area.
    if (widget->property(kWindow).toBool())
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (!widget->property(kKeepName).toBool())
        return nullptr;
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return new NamedComboBox(combo);
    if (auto* label = qobject_cast<QLabel*>(widget))
        return new NamedLabel(label);
    return nullptr;
}

// Marks the widget and drops an interface made before the mark (while the
// widget was built), so that the next query makes the marked one.
void mark(QWidget* widget, const char* property)
{
    static const bool installed = (QAccessible::installFactory(markedWidgets), true);
    Q_UNUSED(installed);
    widget->setProperty(property, true);
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        made && made->object() == widget)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// The pop-up's list has its chosen item selected, also while it is closed.
void selectChosenItem(QComboBox* combo)
{
    if (QItemSelectionModel* selection = combo->view()->selectionModel())
        selection->setCurrentIndex(combo->model()->index(combo->currentIndex(), combo->modelColumn()),
                                   QItemSelectionModel::ClearAndSelect);
}

} // namespace

void keepAccessibleName(QWidget* widget)
{
    mark(widget, kKeepName);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        selectChosenItem(combo);
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo] {
            selectChosenItem(combo);
            QAccessibleEvent changed(combo, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        });
    }
}

void reportAsWindow(QWidget* window)
{
    mark(window, kWindow);
}
