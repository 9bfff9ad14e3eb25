#pragma once

#include "widgets/AccessibleEvents.h"

#include <QAccessible>
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// What assistive technology is handed, event by event, as the application's accessibility
// mend passes it on (the log sits behind it, where the platform's bridge sits in the
// application). Texts are read when the event comes, as a screen reader reads them then.
// Qt sends accessibility events only while its platform accessibility is active, which the
// desktop's bridge switches on when a screen reader listens. Its switch is in Qt's platform
// API, whose headers are not installed: these declarations name the exported functions.
class QPlatformAccessibility {
public:
    void setActive(bool active);
    bool isActive() const;
};
class QPlatformIntegration {
public:
    QPlatformAccessibility* accessibility() const;
};
class QGuiApplicationPrivate {
public:
    static QPlatformIntegration* platform_integration;
};

// Where a screen reader was told the focus is, as it keeps it: the object and its child (an item
// of a list, -1 for the object itself), and the objects around it then, itself first. Debian's
// reader names the panels the next focus comes into against that place: a control that went
// since by what it kept of it (the place it had), an item of a list that went not at all (it
// reads nothing of it back).
struct ReaderPlace {
    QPointer<QObject> object;
    int child = -1;
    QList<QPointer<QObject>> around;
};

struct HeardEvent {
    QAccessible::Event type;
    QPointer<QObject> object;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    QString value;
    // Checked, focused, ... as the object was when told.
    QAccessible::State state;
    // Inserted and removed texts of a text event, the field's whole text, the labels inside.
    QStringList texts;
    // The child the event is about (an item of a list), -1 for the object itself.
    int child = -1;
    // For a focus: where the focus was told to be before.
    ReaderPlace prior;
    // What a screen reader says as it gets to the event (AccessibleEventLog::heard()).
    QStringList said;
    // For a focus: the turn of the event loop that told it.
    int turn = -1;
};

class AccessibleEventLog {
public:
    // Accessibility is on, as when a screen reader listens: Qt sends no events otherwise. The
    // test platform keeps Qt's own accessibility object, the one QAccessible asks.
    AccessibleEventLog()
        : m_wasActive(QAccessible::isActive())
    {
        if (QGuiApplicationPrivate::platform_integration)
            if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platform_integration->QPlatformIntegration::accessibility())
                platform->setActive(true);
        // A reader that comes is on the control with the keys, on its current item where it is
        // a list.
        int child = -1;
        if (QWidget* focus = QApplication::focusWidget())
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(focus))
                if (QAccessibleInterface* item = iface->focusChild(); item && item != iface)
                    child = iface->indexOfChild(item);
        m_place = placeOf(QApplication::focusWidget(), child);
        m_firstPlace = m_place;
        current() = this;
        QAccessible::installUpdateHandler(&AccessibleEventLog::record);
        Accessibility::guardEvents();
    }
    ~AccessibleEventLog()
    {
        current() = nullptr;
        if (QGuiApplicationPrivate::platform_integration)
            if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platform_integration->QPlatformIntegration::accessibility())
                platform->setActive(m_wasActive);
    }
    AccessibleEventLog(const AccessibleEventLog&) = delete;
    AccessibleEventLog& operator=(const AccessibleEventLog&) = delete;

    QList<HeardEvent> events;

    // Forgets the events: what follows is read from where the last focus told left the reader.
    void forgetEvents()
    {
        events.clear();
        m_firstPlace = m_place;
    }

    QList<HeardEvent> about(const QObject* object) const
    {
        QList<HeardEvent> out;
        for (const HeardEvent& e : events)
            if (e.object == object)
                out.append(e);
        return out;
    }
    // The index of the first event of the type for the object, -1 for none.
    int first(const QObject* object, QAccessible::Event type) const
    {
        for (int i = 0; i < events.size(); ++i)
            if (events.at(i).object == object && events.at(i).type == type)
                return i;
        return -1;
    }
    // The index of the last event of the type for the object, -1 for none.
    int last(const QObject* object, QAccessible::Event type) const
    {
        for (int i = int(events.size()) - 1; i >= 0; --i)
            if (events.at(i).object == object && events.at(i).type == type)
                return i;
        return -1;
    }
    // The focus lies where the last focus event told it is: a view put on the page takes the
    // focus a turn or more of the event loop after it shows.
    bool focusTold() const
    {
        for (qsizetype i = events.size() - 1; i >= 0; --i)
            if (events.at(i).type == QAccessible::Focus)
                return events.at(i).object && events.at(i).object == QApplication::focusWidget();
        return false;
    }
    // What a screen reader says of the events, in their order, getting to each once the program
    // is done with the turn of its event loop that told it (a reader reads over the bus, after
    // the program): it passes over a focus that moved on within that turn, as Debian's reader
    // passes over a focus event whose object has no focus by the time it gets to it.
    QStringList heard() const
    {
        QStringList out;
        for (const HeardEvent& e : events)
            out += e.said;
        return out;
    }
    // What it says getting to the events only once all of them have happened (a reader behind
    // the program, as one is while a page shows): it passes over every focus that moved on since,
    // reads a focus from the objects as they are now, and a change of what the focus is on and
    // a notification as they were told.
    QStringList heardLate() const
    {
        QStringList out;
        ReaderPlace presented = m_firstPlace;
        for (const HeardEvent& e : events) {
            const bool focusedNow = e.object && e.object == QApplication::focusWidget();
            if (e.type == QAccessible::Focus) {
                if (!focusedNow)
                    continue;
                out += readerSaysFrom(e.type, interfaceOf(e.object, e.child), presented);
                presented = placeOf(e.object, e.child);
            } else if (e.type != QAccessible::NameChanged && e.type != QAccessible::DescriptionChanged) {
                out += e.said;
            } else if (focusedNow) {
                out += e.said;
            }
        }
        return out;
    }
    // How often the words are said in heard(), or in heardLate().
    int timesHeard(const QString& words, bool late = false) const
    {
        int times = 0;
        for (const QString& said : late ? heardLate() : heard())
            times += int(said.count(words));
        return times;
    }

    // What Debian's screen reader (Orca) says as it presents an event, read from the objects as
    // they are when it reads them:
    // - a focus on an object: each named panel the focus came into (around the object and not
    //   around the focus before it, `prior`, or, where that went, the place it had:
    //   readerSaysFrom; none without one, none where the focus stays on the same object), by its
    //   name and its labels; then the object, by the labels that
    //   label it and its name (unless the labels hold its words), by its labels where it is a
    //   panel itself, and by its description where its name and the labels that label it do
    //   not hold it already;
    // - a notification that shows: its name, its description and its labels;
    // - a change of the name or the description of the object the focus is on: the new one.
    // A panel's labels: those on screen inside it that label no control, outside the lists,
    // choosers, tables and menus inside it, of three words or more, each text once, none that its
    // own name holds.
    static QStringList readerSays(QAccessible::Event type, QAccessibleInterface* iface, QAccessibleInterface* prior)
    {
        if (type == QAccessible::Focus && iface && prior && sameObject(prior, iface))
            return {};
        QList<QAccessibleInterface*> entered;
        if (prior) {
            QList<QAccessibleInterface*> aroundPrior;
            for (QAccessibleInterface* up = prior; up; up = up->parent())
                aroundPrior.append(up);
            for (QAccessibleInterface* up = iface ? iface->parent() : nullptr; up && !containsObject(aroundPrior, up);
                 up = up->parent())
                entered.prepend(up);
        }
        return presented(type, iface, entered);
    }
    // The same, the focus before it read from the place the reader kept of it: where it is still
    // there as it was read, else a control by the objects around it then that are still there, an
    // item of a list by nothing.
    static QStringList readerSaysFrom(QAccessible::Event type, QAccessibleInterface* iface, const ReaderPlace& prior)
    {
        if (prior.object)
            return readerSays(type, iface, interfaceOf(prior.object, prior.child));
        QList<QAccessibleInterface*> entered;
        if (prior.child < 0 && !prior.around.isEmpty()) {
            QList<QObject*> stayed;
            for (const QPointer<QObject>& o : prior.around)
                if (o)
                    stayed.append(o.data());
            for (QAccessibleInterface* up = iface ? iface->parent() : nullptr; up && !stayed.contains(up->object());
                 up = up->parent())
                entered.prepend(up);
        }
        return presented(type, iface, entered);
    }
    // The place of a focus on the object (its child), as a reader keeps it.
    static ReaderPlace placeOf(QObject* object, int child)
    {
        ReaderPlace place{object, child, {}};
        for (QAccessibleInterface* up = interfaceOf(object, child); up; up = up->parent())
            if (up->object() && (place.around.isEmpty() || place.around.last() != up->object()))
                place.around.append(up->object());
        return place;
    }

private:
    // What the reader says of the event, for a focus after the panels it came into (outer first).
    static QStringList presented(QAccessible::Event type, QAccessibleInterface* iface,
                                 const QList<QAccessibleInterface*>& entered)
    {
        QStringList said;
        if (!iface)
            return said;
        const auto add = [&said](const QString& text) {
            if (!text.isEmpty())
                said.append(text);
        };
        switch (type) {
        case QAccessible::NameChanged:
            add(iface->text(QAccessible::Name));
            return said;
        case QAccessible::DescriptionChanged:
            add(iface->text(QAccessible::Description));
            return said;
        case QAccessible::ObjectShow: {
            if (iface->role() != QAccessible::Notification)
                return said;
            add(iface->text(QAccessible::Name));
            add(iface->text(QAccessible::Description));
            QStringList labels;
            labelTexts(iface, labels);
            for (const QString& label : labels)
                add(label);
            return said;
        }
        case QAccessible::Focus:
            break;
        default:
            return said;
        }
        for (QAccessibleInterface* panel : entered)
            if (isPanel(panel) && !panel->text(QAccessible::Name).isEmpty()) {
                add(panel->text(QAccessible::Name));
                for (const QString& label : panelLabels(panel))
                    add(label);
            }
        QStringList labelledBy;
        for (const auto& relation : iface->relations(QAccessible::Label))
            if (relation.first)
                labelledBy.append(relation.first->text(QAccessible::Name));
        for (const QString& label : labelledBy)
            add(label);
        const QString name = iface->text(QAccessible::Name);
        if (!wordsWithin(name, labelledBy.join(u' ')))
            add(name);
        if (isPanel(iface))
            for (const QString& label : panelLabels(iface))
                add(label);
        // Left out only where its name or a label of it holds it: a label inside that says it
        // does not keep it from being said.
        const QString description = iface->text(QAccessible::Description);
        if (!(name + u'\n' + labelledBy.join(u'\n')).contains(description, Qt::CaseInsensitive))
            add(description);
        return said;
    }

public:
    // The notifications that showed, each as the words of its labels.
    QStringList notificationsShown() const
    {
        QStringList out;
        for (const HeardEvent& e : events)
            if (e.type == QAccessible::ObjectShow && e.role == QAccessible::Notification)
                out.append(e.texts.join(u'\n'));
        return out;
    }

private:
    bool m_wasActive;
    // Where the focus was when the log began, then where the last focus event told it is; and
    // where it was as the events kept began (forgetEvents).
    ReaderPlace m_place;
    ReaderPlace m_firstPlace;
    // The last focus event's place in the log, -1 for none, and how many events the log held
    // after its last one.
    qsizetype m_lastFocus = -1;
    qsizetype m_logged = 0;
    // Tells this log from one made after it at the same place.
    const int m_id = nextId();

    static int nextId()
    {
        static int id = 0;
        return ++id;
    }
    // Whether the object has the keys of its window (active or not).
    static bool hasKeys(const QObject* object)
    {
        auto* widget = qobject_cast<const QWidget*>(object);
        return widget && widget->window()->focusWidget() == widget;
    }

    // The turn of the event loop: the count of turns the log has seen end.
    static int currentTurn()
    {
        static int turn = 0;
        static bool counting = false;
        if (!counting) {
            counting = true;
            QTimer::singleShot(0, qApp, [] {
                ++turn;
                counting = false;
            });
        }
        return turn;
    }

    static QAccessibleInterface* interfaceOf(QObject* object, int child)
    {
        QAccessibleInterface* iface = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
        return iface && child >= 0 ? iface->child(child) : iface;
    }
    static bool sameObject(QAccessibleInterface* a, QAccessibleInterface* b)
    {
        return a == b || (a->object() && a->object() == b->object() && a->role() == b->role());
    }
    static bool containsObject(const QList<QAccessibleInterface*>& list, QAccessibleInterface* iface)
    {
        for (QAccessibleInterface* other : list)
            if (sameObject(other, iface))
                return true;
        return false;
    }
    static bool isPanel(QAccessibleInterface* iface)
    {
        return iface->role() == QAccessible::Pane || iface->role() == QAccessible::Grouping;
    }
    // Whether every word of the text is among the other's (a name the label says already).
    static bool wordsWithin(const QString& text, const QString& other)
    {
        static const QRegularExpression nonWord(QStringLiteral("[\\W_]+"));
        const QStringList words = text.split(nonWord, Qt::SkipEmptyParts);
        const QStringList otherWords = other.split(nonWord, Qt::SkipEmptyParts);
        for (const QString& word : words)
            if (!otherWords.contains(word))
                return false;
        return true;
    }
    static void unrelatedLabelTexts(QAccessibleInterface* iface, QStringList& texts, int depth = 0)
    {
        for (int i = 0; iface && depth < 12 && i < iface->childCount(); ++i) {
            QAccessibleInterface* child = iface->child(i);
            if (!child || child->state().invisible)
                continue;
            switch (child->role()) {
            case QAccessible::ComboBox:
            case QAccessible::List:
            case QAccessible::Table:
            case QAccessible::Tree:
            case QAccessible::PopupMenu:
            case QAccessible::MenuBar:
                continue;
            case QAccessible::StaticText:
                if (child->relations().isEmpty())
                    texts.append(child->text(QAccessible::Name));
                break;
            default:
                break;
            }
            unrelatedLabelTexts(child, texts, depth + 1);
        }
    }
    static QStringList panelLabels(QAccessibleInterface* panel)
    {
        QStringList texts;
        unrelatedLabelTexts(panel, texts);
        const QString name = panel->text(QAccessible::Name);
        QStringList labels;
        static const QRegularExpression space(QStringLiteral("\\s+"));
        for (const QString& text : texts)
            if (text.split(space, Qt::SkipEmptyParts).size() >= 3 && !labels.contains(text) && !name.contains(text))
                labels.append(text);
        return labels;
    }

    static AccessibleEventLog*& current()
    {
        static AccessibleEventLog* log = nullptr;
        return log;
    }

    static void labelTexts(QAccessibleInterface* iface, QStringList& texts, int depth = 0)
    {
        for (int i = 0; iface && depth < 6 && i < iface->childCount(); ++i) {
            QAccessibleInterface* child = iface->child(i);
            if (!child)
                continue;
            if (child->role() == QAccessible::StaticText && !child->state().invisible)
                texts.append(child->text(QAccessible::Name));
            labelTexts(child, texts, depth + 1);
        }
    }

    static void record(QAccessibleEvent* event)
    {
        AccessibleEventLog* log = current();
        if (!log)
            return;
        // The test changed the events (cleared them): their last focus is gone from the log.
        if (log->events.size() != log->m_logged)
            log->m_lastFocus = -1;
        HeardEvent heard{event->type(), event->object()};
        heard.child = event->child();
        if (event->type() != QAccessible::ObjectDestroyed) {
            if (QAccessibleInterface* iface = event->accessibleInterface()) {
                heard.role = iface->role();
                heard.name = iface->text(QAccessible::Name);
                heard.description = iface->text(QAccessible::Description);
                heard.value = iface->text(QAccessible::Value);
                heard.state = iface->state();
                if (QAccessibleTextInterface* text = iface->textInterface())
                    heard.texts.append(text->text(0, text->characterCount()));
                if (event->type() == QAccessible::ObjectShow)
                    labelTexts(iface, heard.texts);
            }
        }
        switch (event->type()) {
        case QAccessible::TextInserted:
            heard.texts.append(static_cast<QAccessibleTextInsertEvent*>(event)->textInserted());
            break;
        case QAccessible::TextRemoved:
            heard.texts.append(static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved());
            break;
        case QAccessible::TextUpdated:
            heard.texts.append(static_cast<QAccessibleTextUpdateEvent*>(event)->textRemoved());
            heard.texts.append(static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted());
            break;
        case QAccessible::ValueChanged:
            heard.texts.append(static_cast<QAccessibleValueChangeEvent*>(event)->value().toString());
            break;
        default:
            break;
        }
        if (event->type() != QAccessible::ObjectDestroyed) {
            QAccessibleInterface* iface = event->accessibleInterface();
            if (event->type() == QAccessible::Focus) {
                heard.turn = currentTurn();
                heard.prior = log->m_place;
                // The focus told before in this turn has moved on when a reader gets to it.
                if (log->m_lastFocus >= 0) {
                    HeardEvent& before = log->events[log->m_lastFocus];
                    if (before.turn == heard.turn && before.object != heard.object) {
                        before.said.clear();
                        heard.prior = before.prior;
                    }
                }
                heard.said = readerSaysFrom(event->type(), iface, heard.prior);
                log->m_place = placeOf(event->object(), event->child());
                log->m_lastFocus = log->events.size();
                // Where the keys left it untold before the turn ended, a reader passes over it
                // as well and stays where it was.
                QTimer::singleShot(0, qApp, [id = log->m_id, at = log->m_lastFocus, object = heard.object] {
                    AccessibleEventLog* log = current();
                    if (!log || log->m_id != id || log->m_lastFocus != at || log->events.size() != log->m_logged
                        || hasKeys(object))
                        return;
                    HeardEvent& passed = log->events[at];
                    passed.said.clear();
                    log->m_place = passed.prior;
                    log->m_lastFocus = -1;
                });
            } else if ((event->type() == QAccessible::NameChanged || event->type() == QAccessible::DescriptionChanged)
                       && event->object() && event->object() == log->m_place.object) {
                heard.said = readerSays(event->type(), iface, nullptr);
            } else if (event->type() == QAccessible::ObjectShow) {
                heard.said = readerSays(event->type(), iface, nullptr);
            }
        }
        log->events.append(heard);
        log->m_logged = log->events.size();
    }
};
