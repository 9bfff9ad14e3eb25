#pragma once

#include "widgets/AccessibleEvents.h"

#include <QAccessible>
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QStringList>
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
        HeardEvent heard{event->type(), event->object()};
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
        log->events.append(heard);
    }
};
