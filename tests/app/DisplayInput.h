#pragma once

#include <QByteArray>
#include <QString>

// A client of an X display that types on it and moves its pointer as its keyboard and mouse do
// (the XTest extension: the server takes them as its own devices' and hands the keys to the
// window that has the display's input focus, repeating a key held down), sends a window key
// events of its own, and tells where that focus is. Its X code stays in its own file, as
// WindowCloser's does.
class DisplayInput {
public:
    // Connects to the display; throws when it cannot be opened or has no XTest extension.
    explicit DisplayInput(const QByteArray& display);
    ~DisplayInput();
    DisplayInput(const DisplayInput&) = delete;
    DisplayInput& operator=(const DisplayInput&) = delete;

    // Whether the display's input focus is on the window or inside it.
    bool focusIsIn(unsigned long window);
    // The text typed key by key, with Shift for a capital letter.
    void type(const QString& text);
    // One key pressed and let go, by its X name ("Tab", "Return").
    void press(const char* keyName);
    // A key pressed, or let go, by its X name.
    void down(const char* keyName);
    void up(const char* keyName);
    // A key's press or release sent to the window with the time given (XSendEvent): the server
    // repeats nothing, and the window takes it as it takes the keyboard's.
    void send(unsigned long window, const char* keyName, bool press, unsigned long time);
    // The pointer moved to that point of the screen.
    void movePointer(int x, int y);

private:
    void* m_display = nullptr;
    void key(unsigned long keysym, bool shift);
};
