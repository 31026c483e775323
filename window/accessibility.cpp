/*
 * Gives Qt the accessibility interfaces of the window's own widgets through one factory, and sets
 * the spoken names and descriptions of the main window's controls. A panel's interface shows its
 * selectors as one group, which has no widget: Panel makes, registers and deletes it, and each
 * selector finds it by way of the panel, so the tree reads the same upwards and downwards. Child
 * lists are worked out from the live widgets at each call, so nothing has to be updated when
 * children come or go.
 */
#include "accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>

#include <algorithm>

#include "keys/window_keys.h"
#include "widgets/bevel_panel.h"
#include "widgets/engine_radio_button.h"
#include "widgets/link_label.h"

namespace tambrit::window {
namespace {

// The name of the group that holds the quantity selectors.
constexpr char kSelectorGroupName[] = "величина";

// The property that MarkAsFrame() sets on a window.
constexpr char kFrameProperty[] = "tambritAccessibleFrame";

// A property that was never set reads as false. The widget test comes first because Factory()
// casts a frame to QWidget without a further check.
bool IsFrame(const QObject& object) {
    return object.isWidgetType() && object.property(kFrameProperty).toBool();
}

// Direct children only, so selectors in a panel nested inside this one belong to that panel's
// group. Selectors at the same height keep the order in which the panel holds them.
QList<EngineRadioButton*> SelectorsOf(const QWidget& panel) {
    QList<EngineRadioButton*> selectors =
        panel.findChildren<EngineRadioButton*>(Qt::FindDirectChildrenOnly);
    // Read from the top down, as they stand.
    std::stable_sort(selectors.begin(), selectors.end(),
                     [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    return selectors;
}

// The selectors' group: no widget of its own, it stands between their panel and them.
class SelectorGroup final : public QAccessibleInterface {
  public:
    // The QPointer turns null when the panel is destroyed. From then on the group is invalid, has
    // no children and reports itself invisible, instead of reaching a dead widget.
    explicit SelectorGroup(QWidget* panel) : panel_(panel) {}

    bool isValid() const override { return panel_; }
    // With no object behind it, Qt cannot look the group up as it does a widget's interface, which
    // is why Panel::Group() registers it and keeps its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return panel_ ? panel_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(panel_);
    }
    int childCount() const override { return panel_ ? int(SelectorsOf(*panel_).size()) : 0; }
    QAccessibleInterface* child(int index) const override {
        if (!panel_) return nullptr;
        const QList<EngineRadioButton*> selectors = SelectorsOf(*panel_);
        return index >= 0 && index < selectors.size()
                   ? QAccessible::queryAccessibleInterface(selectors[index])
                   : nullptr;
    }
    // An interface whose object is no EngineRadioButton, or that has no object, casts to nullptr,
    // which is never in the list, so the answer is -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!panel_ || !child) return -1;
        return int(SelectorsOf(*panel_).indexOf(qobject_cast<EngineRadioButton*>(child->object())));
    }
    // The point and the rectangles are both in screen coordinates. A point in the gap between two
    // selectors lies in rect() but gives nullptr here.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* selector = child(i); selector->rect().contains(x, y))
                return selector;
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QString::fromUtf8(kSelectorGroupName) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Starts from a null rectangle, which adds nothing to a union, so the result just encloses the
    // selectors and stays null when there are none.
    QRect rect() const override {
        QRect united;
        for (int i = 0; i < childCount(); ++i)
            united |= child(i)->rect();
        return united;
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !panel_ || !panel_->isVisible();
        return state;
    }

  private:
    QPointer<QWidget> panel_;
};

// A panel: its children as the widgets stand, and where it holds the selectors, their group in
// the place of the first of them.
class Panel final : public QAccessibleWidget {
  public:
    explicit Panel(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}
    // The group is not tied to a QObject whose end would make Qt drop it, so it has to be deleted
    // by its id here. Zero means that it was never asked for.
    ~Panel() override {
        if (groupId_) QAccessible::deleteAccessibleInterface(groupId_);
    }

    // Made at the first request and then kept, hence the mutable id. Qt owns the registered
    // interface; as there is one group per panel, indexOfChild() can recognise it by its address.
    QAccessibleInterface* Group() const {
        if (!groupId_)
            groupId_ = QAccessible::registerAccessibleInterface(new SelectorGroup(widget()));
        return QAccessible::accessibleInterface(groupId_);
    }

    int childCount() const override { return int(Children().size()); }
    // A null entry is not a missing child but the group's place; only an index out of range gives
    // nullptr.
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = Children();
        if (index < 0 || index >= children.size()) return nullptr;
        return children[index] ? QAccessible::queryAccessibleInterface(children[index]) : Group();
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        // The group sits in the list as nullptr, so its index is found by searching for that; a
        // panel without selectors gives -1. A selector is not in the list at all, as it is a child
        // of the group.
        if (child == Group()) return int(Children().indexOf(nullptr));
        return int(Children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

  private:
    // The widgets that a screen reader sees, nullptr standing for the group.
    QList<QWidget*> Children() const {
        // Children standing as label, selector, selector, label give label, nullptr, label: three
        // entries, with the group at index 1. child(), childCount() and indexOfChild() all go
        // through this list, so their indexes agree.
        QList<QWidget*> children;
        bool groupPlaced = false;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            // A child that is a window of its own, such as a dialog, is owned by the panel but
            // does not stand in it.
            if (!child || child->isWindow()) continue;
            if (qobject_cast<EngineRadioButton*>(child)) {
                if (!groupPlaced) children.append(nullptr);
                groupPlaced = true;
            } else {
                children.append(child);
            }
        }
        return children;
    }

    mutable QAccessible::Id groupId_ = 0;
};

// A quantity selector: a radio button of the group, whose press runs its selection.
class Selector final : public QAccessibleWidget {
  public:
    explicit Selector(EngineRadioButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    // Names the group as parent, to match SelectorGroup::child(). Where the parent widget's
    // interface is not a Panel, for example because that widget is marked as a frame, the
    // toolkit's own answer stands.
    QAccessibleInterface* parent() const override {
        auto* panel =
            dynamic_cast<Panel*>(QAccessible::queryAccessibleInterface(widget()->parentWidget()));
        return panel ? panel->Group() : QAccessibleWidget::parent();
    }
    // A name set on the widget wins; the caption is used only when there is none. Other kinds of
    // text, such as the description, come from the base class.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && Button()->accessibleName().isEmpty()) return Button()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        return state;
    }
    // A disabled selector does not offer press and toggle, which matches click() doing nothing
    // then.
    QStringList actionNames() const override {
        if (!Button()->isEnabled()) return QAccessibleWidget::actionNames();
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction() || name == toggleAction())
            Button()->click();  // the same clicked() as a mouse click; disabled, it does nothing
        else
            QAccessibleWidget::doAction(name);
    }
    // No key is given with the actions; DescribeMainWindow() puts the function key into the
    // description instead.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    // The static cast holds because Factory() makes a Selector only for an EngineRadioButton.
    // Link::Label() relies on the same rule.
    EngineRadioButton* Button() const { return static_cast<EngineRadioButton*>(widget()); }
};

// The about box's address: a link, opened by its press action as by a click.
class Link final : public QAccessibleWidget {
  public:
    explicit Link(LinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && Label()->accessibleName().isEmpty()) return Label()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction())
            Label()->Activate();
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    LinkLabel* Label() const { return static_cast<LinkLabel*>(widget()); }
};

// The class name that Qt passes is ignored; the object's real type decides. The frame test stands
// before the panel test, so a marked BevelPanel would be reported as a window. Qt takes ownership
// of the interface returned, and nullptr leaves the object to the toolkit's other factories.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* selector = qobject_cast<EngineRadioButton*>(object)) return new Selector(selector);
    if (auto* link = qobject_cast<LinkLabel*>(object)) return new Link(link);
    if (IsFrame(*object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    // Every panel, as the children it holds are asked for afresh each time.
    if (auto* panel = qobject_cast<BevelPanel*>(object)) return new Panel(panel);
    return nullptr;
}

}  // namespace

// Controls are found by object name at any depth, and a name that is not found is skipped without
// a message. Renaming a control therefore silently loses its description.
void DescribeMainWindow(QWidget& form) {
    // What the abbreviated captions and the bare lines mean, for a listener.
    const struct {
        const char* control;
        const char* description;
    } descriptions[] = {
        {"Button17", "стереть последний знак"},
        {"Button18", "очистить"},
        {"Button13", "умножить"},
        {"Button12", "разделить"},
        {"Button15", "прибавить"},
        {"Button14", "вычесть"},
        {"Button16", "вычислить"},
        {"Button11", "десятичная запятая"},
        {"Label1", "первый операнд"},
        {"Label2", "операция и второй операнд"},
        {"Label3", "результат"},
        {"Label4", "величина первого операнда"},
        {"Label5", "операция и величина второго операнда"},
        {"Label6", "величина результата"},
    };
    for (const auto& [control, description] : descriptions)
        if (auto* widget = form.findChild<QWidget*>(QString::fromLatin1(control)))
            widget->setAccessibleDescription(QString::fromUtf8(description));
    // The selectors and the check box: the function key that works each (keys/window_keys.h).
    const auto describeKey = [&form](const QString& control, int functionKey) {
        // Function key 5, for example, is described as "клавиша F5".
        if (auto* widget = form.findChild<QWidget*>(control))
            widget->setAccessibleDescription(QStringLiteral("клавиша F%1").arg(functionKey));
    };
    for (int n = 1; n <= 7; ++n)
        describeKey(QStringLiteral("RadioButton%1").arg(n), FunctionKeyOfSelector(n));
    describeKey(QStringLiteral("CheckBox1"), kCheckBoxFunctionKey);
    // The check box and the label under it read as one caption.
    if (auto* stepwise = form.findChild<QWidget*>(QStringLiteral("CheckBox1")))
        stepwise->setAccessibleName(QStringLiteral("пошаговое округление"));
    // The text is copied once, so the status line has to be filled before this call, and later
    // changes to it do not reach the name.
    if (auto* status = form.findChild<QStatusBar*>(QStringLiteral("StatusBar1")))
        if (auto* line = status->findChild<QLabel*>()) status->setAccessibleName(line->text());
}

// Factory() reads the property only when it makes the interface, so setting it afterwards does not
// change an interface that already exists.
void MarkAsFrame(QWidget& window) {
    window.setProperty(kFrameProperty, true);
}

void InstallAccessibility() {
    // The initialiser of a local static runs at the first call only, which is what makes repeated
    // calls harmless.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

}  // namespace tambrit::window
