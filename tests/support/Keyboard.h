#pragma once

#include "support/Await.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QString>
#include <QWindow>

#include <gtest/gtest.h>

// Qt's window-system interface, through which a platform plugin hands each key of the keyboard
// to the application (the X11 plugin with the key's X keycode as its scan code): the shortcut
// map first, then the window in front, then its focused widget. Its header is Qt's platform
// API, which is not installed: this declares the exported function.
class QWindowSystemInterface {
public:
    static bool handleExtendedKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                                       quint32 nativeScanCode, quint32 nativeVirtualKey, quint32 nativeModifiers,
                                       const QString& text = QString(), bool autorepeat = false, ushort count = 1,
                                       bool tryShortcutOverride = true);
    // The same with the time the display gave the key.
    static bool handleExtendedKeyEvent(QWindow* window, ulong timestamp, QEvent::Type type, int key,
                                       Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
                                       quint32 nativeVirtualKey, quint32 nativeModifiers,
                                       const QString& text = QString(), bool autorepeat = false, ushort count = 1,
                                       bool tryShortcutOverride = true);
};

// A key on the keyboard: its X keycode, and the logical key and text it gives alone and with
// Shift.
struct KeyboardKey {
    quint32 scanCode;
    Qt::Key key;
    Qt::Key shiftedKey;
    QString text;
    QString shiftedText;
    Qt::KeyboardModifier modifier = Qt::NoModifier; // the modifier a modifier key holds
};

namespace KeyboardKeys {
// A PC keyboard with the US layout under X.
inline const KeyboardKey control{37, Qt::Key_Control, Qt::Key_Control, {}, {}, Qt::ControlModifier};
inline const KeyboardKey shift{50, Qt::Key_Shift, Qt::Key_Shift, {}, {}, Qt::ShiftModifier};
inline const KeyboardKey alt{64, Qt::Key_Alt, Qt::Key_Alt, {}, {}, Qt::AltModifier};
inline const KeyboardKey tab{23, Qt::Key_Tab, Qt::Key_Backtab, QStringLiteral("\t"), {}};
inline const KeyboardKey space{65, Qt::Key_Space, Qt::Key_Space, QStringLiteral(" "), QStringLiteral(" ")};
inline const KeyboardKey enter{36, Qt::Key_Return, Qt::Key_Return, QStringLiteral("\r"), QStringLiteral("\r")};
inline const KeyboardKey escape{9, Qt::Key_Escape, Qt::Key_Escape, QStringLiteral("\x1b"), QStringLiteral("\x1b")};
inline const KeyboardKey left{113, Qt::Key_Left, Qt::Key_Left, {}, {}};
inline const KeyboardKey l{46, Qt::Key_L, Qt::Key_L, QStringLiteral("l"), QStringLiteral("L")};
inline const KeyboardKey b{56, Qt::Key_B, Qt::Key_B, QStringLiteral("b"), QStringLiteral("B")};
inline const KeyboardKey t{28, Qt::Key_T, Qt::Key_T, QStringLiteral("t"), QStringLiteral("T")};
inline const KeyboardKey backspace{22, Qt::Key_Backspace, Qt::Key_Backspace, QStringLiteral("\b"),
                                   QStringLiteral("\b")};
inline const KeyboardKey insert{118, Qt::Key_Insert, Qt::Key_Insert, {}, {}};
inline const KeyboardKey f5{71, Qt::Key_F5, Qt::Key_F5, {}, {}};
} // namespace KeyboardKeys

// The keys of a keyboard as the X11 platform hands them to the window in front: one press and
// one release per key, each with the modifiers held before it (the press of Control carries
// none, the press of Shift after it carries Control), the logical key and text of the moment
// (Tab with Shift held is Backtab, Control with a letter gives its control character); a key
// held down repeats as release and press pairs, each marked as a repeat, or its first as the
// platform hands it when the press had not come in as it took the release: a release and a
// press of one time, neither marked.
class Keyboard {
public:
    enum class FirstRepeat { Marked, Unmarked };
    // The scan codes the events carry: the key's own, none (a tool that posts key events), or
    // one for every key (a platform that tells no keys apart).
    enum class ScanCodes { OfTheKey, None, OneForAll };
    explicit Keyboard(ScanCodes codes = ScanCodes::OfTheKey) : m_codes(codes) {}

    void down(const KeyboardKey& k) { send(QEvent::KeyPress, k); }
    void up(const KeyboardKey& k) { send(QEvent::KeyRelease, k); }
    // The repeats of a key held down since its press.
    void repeat(const KeyboardKey& k, int times)
    {
        for (int i = 0; i < times; ++i) {
            send(QEvent::KeyRelease, k, true);
            send(QEvent::KeyPress, k, true);
        }
    }
    void hold(const KeyboardKey& k, int repeats, FirstRepeat first = FirstRepeat::Marked)
    {
        down(k);
        if (first == FirstRepeat::Unmarked && repeats > 0) {
            const ulong time = ulong(QDeadlineTimer::current().deadline());
            send(QEvent::KeyRelease, k, false, time);
            send(QEvent::KeyPress, k, false, time);
            --repeats;
        }
        repeat(k, repeats);
        up(k);
    }

    // The modifier keys pressed in their order, the key, then all let go in reverse order.
    void chord(const QList<KeyboardKey>& modifiers, const KeyboardKey& k)
    {
        for (const KeyboardKey& m : modifiers)
            down(m);
        down(k);
        up(k);
        for (qsizetype i = modifiers.size() - 1; i >= 0; --i)
            up(modifiers.at(i));
    }
    void press(const KeyboardKey& k) { chord({}, k); }
    // Control+Shift and the letter.
    void controlShift(const KeyboardKey& letter) { chord({KeyboardKeys::control, KeyboardKeys::shift}, letter); }
    // Shift+Tab as a hand often lets it go, Shift first: the press is Backtab, the release Tab.
    void shiftTab()
    {
        down(KeyboardKeys::shift);
        down(KeyboardKeys::tab);
        up(KeyboardKeys::shift);
        up(KeyboardKeys::tab);
    }

private:
    ScanCodes m_codes;
    Qt::KeyboardModifiers m_held;

    // The time 0 leaves it to the window-system interface's clock.
    void send(QEvent::Type type, const KeyboardKey& k, bool autoRepeat = false, ulong time = 0)
    {
        QWindow* window = QGuiApplication::focusWindow();
        ASSERT_TRUE(window) << "no window has the keyboard";
        const bool shifted = m_held & Qt::ShiftModifier;
        QString text = shifted ? k.shiftedText : k.text;
        if ((m_held & Qt::ControlModifier) && text.size() == 1 && text.at(0).isLetter())
            text = QString(QChar(text.at(0).toUpper().unicode() - u'A' + 1));
        const quint32 scanCode = m_codes == ScanCodes::OfTheKey ? k.scanCode : m_codes == ScanCodes::None ? 0 : 1;
        const int key = shifted ? k.shiftedKey : k.key;
        if (time != 0)
            QWindowSystemInterface::handleExtendedKeyEvent(window, time, type, key, m_held, scanCode, 0, 0, text,
                                                           autoRepeat);
        else
            QWindowSystemInterface::handleExtendedKeyEvent(window, type, key, m_held, scanCode, 0, 0, text, autoRepeat);
        if (k.modifier != Qt::NoModifier)
            m_held.setFlag(k.modifier, type == QEvent::KeyPress);
        spin(1);
    }
};
