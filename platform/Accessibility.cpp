// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include "Style.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>

#include <algorithm>

namespace platform {

namespace {

const char *const spokenMark = "platform_spokenLabel";

// A label as a screen reader should hear it: the name follows the text it shows, said aloud.
// Qt's own label interface reads the raw text and, while empty, borrows the title of the frame
// around it, which would make empty tallies say "ELABORAZIONE".
class SpokenLabel : public QAccessibleWidget
{
public:
    // A label in a group is one of its items: a screen reader entering the group says its name
    // and the item reached, where it would read every label of the group first.
    SpokenLabel(QLabel *label, bool inGroup)
        : QAccessibleWidget(label, inGroup ? QAccessible::ListItem : QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString fixed = widget()->accessibleName();
        return fixed.isEmpty() ? spokenText(static_cast<QLabel *>(widget())->text()) : fixed;
    }
};

const char *const groupMark = "platform_group";

// A group of lines read as a list of the ones that show something, so that its count is what
// the eye sees.
class Group : public QAccessibleWidget
{
public:
    explicit Group(QWidget *container) : QAccessibleWidget(container, QAccessible::List) {}

    int childCount() const override { return int(shown().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> items = shown();
        return index >= 0 && index < items.size() ? QAccessible::queryAccessibleInterface(items.at(index)) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(shown().indexOf(child->object())) : -1;
    }

private:
    QList<QWidget *> shown() const
    {
        QList<QWidget *> items;
        for (QObject *o : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (!w || w->isWindow() || !w->isVisibleTo(widget()))
                continue;
            if (auto *label = qobject_cast<QLabel *>(w); label && label->text().trimmed().isEmpty())
                continue;
            items << w;
        }
        return items;
    }
};

const char *const announcerName = "platform_announcer";
const char *const pendingMark = "platform_newsPending";

// Says the window's news that came before the window was active, once it is.
class PendingNews : public QObject
{
public:
    PendingNews(QWidget *window, QWidget *announcer) : QObject(announcer), m_announcer(announcer)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate && m_announcer->property(pendingMark).toBool()) {
            // After the activation, which the screen reader hears first with the focus.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!m_announcer->property(pendingMark).toBool())
                        return;
                    m_announcer->setProperty(pendingMark, false);
                    m_announcer->hide();
                    m_announcer->show();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget *m_announcer;
};

// Where a window's news is said: a notification of one pixel that paints nothing. Qt of this age
// hands the screen reader a changed name or description as the control itself rather than as
// text, and the reader cannot say it; a notification that comes into view is read whole.
class Announcer : public QAccessibleWidget
{
public:
    explicit Announcer(QWidget *w) : QAccessibleWidget(w, QAccessible::Notification) {}
};

QAccessibleInterface *programFactory(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<QLabel *>(object)) {
        if (label->property(spokenMark).toBool())
            return new SpokenLabel(label, label->parentWidget() && label->parentWidget()->property(groupMark).toBool());
    } else if (object && object->isWidgetType() && object->property(groupMark).toBool()) {
        return new Group(static_cast<QWidget *>(object));
    } else if (object && object->isWidgetType() && object->objectName() == QLatin1String(announcerName)) {
        return new Announcer(static_cast<QWidget *>(object));
    }
    return nullptr;
}

void installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(programFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

// Qt may have made an interface of its own for the widget already; it is dropped and the next
// query makes ours.
template<typename Ours>
void dropForeignInterface(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    if (iface && !dynamic_cast<Ours *>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void readAsSpoken(QLabel *label)
{
    installFactory();
    label->setProperty(spokenMark, true);
    // Qt makes a label's interface as soon as its text is first set; that one reads the raw text.
    dropForeignInterface<SpokenLabel>(label);
}

QString signWord(const QString &sign)
{
    static const struct
    {
        const char *sign;
        const char *word;
    } words[] = {{"+", "più"}, {"-", "meno"}, {"x", "per"}, {"×", "per"}, {":", "diviso"}, {"÷", "diviso"},
                 {"=", "uguale"}};
    for (const auto &w : words)
        if (sign == QString::fromUtf8(w.sign))
            return QString::fromUtf8(w.word);
    return QString();
}

// A closed list changed by the arrow keys: Qt tells the screen reader only that the list's name
// changed and that its selection did (without the selection interface that would say to what),
// and both pass unspoken. A desktop list in the same case hands the focus to the chosen item;
// the item of the closed list is told as focused the same way, so the reader says its text.
void announceChosenItem(QComboBox *combo)
{
    QAbstractItemView *view = combo->view();
    if (!combo->hasFocus() || !view || view->isVisible() || combo->currentIndex() < 0)
        return;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface *table = list ? list->tableInterface() : nullptr;
    QAccessibleInterface *item = table ? table->cellAt(combo->currentIndex(), combo->modelColumn()) : nullptr;
    if (!item)
        return;
    QAccessibleEvent event(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

// The buttons of one exclusive group among the children of a frame.
QList<QRadioButton *> exclusiveGroup(const QRadioButton *option)
{
    QList<QRadioButton *> group;
    if (!option->autoExclusive() || !option->parentWidget())
        return group;
    for (QRadioButton *other : option->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
        if (other->autoExclusive())
            group << other;
    return group;
}

// Tab enters an exclusive group on its checked button, so the setting is what is heard first.
// Qt keeps the group one Tab stop, the button that last had the focus; before any had it, or
// after the program checked another, that was a button not chosen.
void makeTabStop(QRadioButton *checked)
{
    for (QRadioButton *other : exclusiveGroup(checked))
        other->setFocusPolicy(other == checked ? Qt::FocusPolicy(other->focusPolicy() | Qt::TabFocus)
                                               : Qt::FocusPolicy(other->focusPolicy() & ~Qt::TabFocus));
}

bool takesFocus(const QWidget *w)
{
    return !w->isWindow() && (w->focusPolicy() & Qt::TabFocus) && !qobject_cast<const QMenuBar *>(w) &&
           !qobject_cast<const QMenu *>(w);
}

// Names and live descriptions of one window; lives as the window's child.
class AccessibleWindow : public QObject
{
public:
    AccessibleWindow(QWidget *window, const std::vector<AccessibleText> &table) : QObject(window), m_window(window)
    {
        setObjectName(QStringLiteral("platform_accessibleWindow"));
        for (const AccessibleText &row : table) {
            QWidget *target = row.objectName == window->objectName()
                                  ? window
                                  : window->findChild<QWidget *>(row.objectName);
            if (!target)
                continue;
            if (!row.name.isEmpty())
                target->setAccessibleName(row.name);
            if (row.description.contains(QLatin1Char('{')))
                m_live.push_back({target, row.description});
            else if (!row.description.isEmpty())
                target->setAccessibleDescription(row.description);
        }
        const QList<QWidget *> all = window->findChildren<QWidget *>();
        for (QWidget *w : all) {
            if (auto *label = qobject_cast<QLabel *>(w)) {
                readAsSpoken(label);
                // A label takes the focus only where a window lets the keyboard read it line by
                // line; it shows the ring then, whatever its policy at this moment.
                ringOnFocus(label);
                label->installEventFilter(this);
            } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
                connect(combo, &QComboBox::currentIndexChanged, this, [combo] { announceChosenItem(combo); });
            } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                // A letter-spaced caption would be spelled out letter by letter.
                const QString said = spokenText(button->text());
                if (button->accessibleName().isEmpty() && said != button->text())
                    button->setAccessibleName(said);
            }
            if (takesFocus(w) && !qobject_cast<QLabel *>(w)) {
                ringOnFocus(w);
                w->installEventFilter(this);
            }
        }
        // After the rings: a button out of the Tab chain still takes the focus by the arrow keys.
        for (QRadioButton *option : window->findChildren<QRadioButton *>()) {
            if (option->isChecked())
                makeTabStop(option);
            connect(option, &QRadioButton::toggled, this, [option](bool on) {
                if (on)
                    makeTabStop(option);
            });
        }
        refresh();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // Before Qt tells the screen reader of the new focus, so that what it reads is current.
            refresh();
        } else if (event->type() == QEvent::Paint && !m_refreshQueued && !m_live.empty() &&
                   qobject_cast<QLabel *>(watched)) {
            // A label repaints when its text changed; the descriptions that quote it follow,
            // once for all the labels a step changed.
            m_refreshQueued = true;
            QMetaObject::invokeMethod(this, [this] { refresh(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    struct Live
    {
        QPointer<QWidget> target;
        QString description;
    };

    void refresh()
    {
        m_refreshQueued = false;
        for (const Live &live : m_live)
            if (live.target)
                live.target->setAccessibleDescription(describe(live.description, live.target));
    }

    QString say(QWidget *w, const QWidget *self) const
    {
        if (w == self)
            return QStringLiteral("quanto");
        if (!w->isVisibleTo(m_window))
            return QString();
        if (auto *label = qobject_cast<QLabel *>(w))
            return spokenText(label->text());
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            return edit->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            return spokenText(button->text());
        QList<QWidget *> children = w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        std::stable_sort(children.begin(), children.end(),
                         [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
        QStringList parts;
        for (QWidget *child : children) {
            const QString part = say(child, self);
            if (!part.isEmpty())
                parts << part;
        }
        return parts.join(QLatin1Char(' '));
    }

    QString describe(const QString &pattern, const QWidget *self) const
    {
        QStringList sentences;
        for (const QString &sentence : pattern.split(QLatin1Char('|'))) {
            QString out;
            qsizetype last = 0;
            bool any = false, shown = false;
            for (qsizetype open = sentence.indexOf(u'{'); open >= 0; open = sentence.indexOf(u'{', last)) {
                const qsizetype close = sentence.indexOf(u'}', open);
                if (close < 0)
                    break;
                out += sentence.mid(last, open - last);
                any = true;
                const QString name = sentence.mid(open + 1, close - open - 1);
                QWidget *w = name == m_window->objectName() ? m_window.data() : m_window->findChild<QWidget *>(name);
                const QString said = w ? say(w, self) : QString();
                shown = shown || !said.isEmpty();
                out += said;
                last = close + 1;
            }
            out += sentence.mid(last);
            if (!any || shown)
                sentences << out.trimmed();
        }
        return sentences.join(QLatin1Char(' '));
    }

    QPointer<QWidget> m_window;
    std::vector<Live> m_live;
    bool m_refreshQueued = false;
};

// The parts of a text that stand two blanks or more apart. Plain scanning: every window builds
// its names at creation, and a regular expression would be compiled for it at every start.
QStringList groupsApart(const QString &text)
{
    QStringList groups;
    qsizetype start = 0, i = 0;
    while (i < text.size()) {
        if (text.at(i) == u' ' && i + 1 < text.size() && text.at(i + 1) == u' ') {
            if (i > start)
                groups << text.mid(start, i - start);
            while (i < text.size() && text.at(i) == u' ')
                ++i;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size())
        groups << text.mid(start);
    return groups;
}

} // namespace

QString spokenText(const QString &shown)
{
    const QString trimmed = shown.trimmed();
    if (trimmed.isEmpty())
        return QString();
    if (std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c == u'*' || c == u' '; }))
        return QString::number(trimmed.count(QLatin1Char('*')));
    QStringList words;
    for (const QString &group : groupsApart(trimmed)) {
        const QStringList letters = group.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const bool spaced = letters.size() >= 4 && std::all_of(letters.begin(), letters.end(), [](const QString &l) {
                                return l.size() == 1 && l.at(0).isLetter();
                            });
        words << (spaced ? letters.join(QString()) : letters.join(QLatin1Char(' ')));
    }
    const QString said = words.join(QLatin1Char(' '));
    const QString word = signWord(said);
    return word.isEmpty() ? said : word;
}

void makeAccessible(QWidget *window, const std::vector<AccessibleText> &table)
{
    new AccessibleWindow(window, table);
}

void readAsGroup(QWidget *container)
{
    installFactory();
    container->setProperty(groupMark, true);
    dropForeignInterface<Group>(container);
}

void announce(QWidget *near, const QString &message)
{
    QWidget *window = near->window();
    auto *announcer = window->findChild<QWidget *>(QLatin1String(announcerName), Qt::FindDirectChildrenOnly);
    if (!announcer) {
        installFactory();
        announcer = new QWidget(window);
        announcer->setObjectName(QLatin1String(announcerName));
        announcer->setAttribute(Qt::WA_TransparentForMouseEvents);
        announcer->setFocusPolicy(Qt::NoFocus);
        // One pixel that paints nothing: a widget of no size would lie outside any area.
        announcer->setAttribute(Qt::WA_NoSystemBackground);
        announcer->setGeometry(0, 0, 1, 1);
        announcer->hide();
        new PendingNews(window, announcer);
    }
    announcer->setAccessibleName(message);
    // What a window says before it is up is said once it is active: a screen reader hears
    // nothing come into view in a window it has not met yet.
    if (!window->isActiveWindow()) {
        announcer->setProperty(pendingMark, true);
        return;
    }
    announcer->hide();
    announcer->show();
}

} // namespace platform
