#pragma once


namespace Startup {
// What every process of the application does before its first window: quiet logging of the
// TLS back end (a wrong bundle password would print certificate details), application names,
// large freed blocks given back to the system.
void prepareProcess();
// Before the application object: Qt's accessibility bridge joins the accessibility bus wherever
// the desktop runs one, whether a screen reader is on at the start or not. Qt reads the bus's
// status once, as it starts; a reader turned on later would find no window. False where Qt's
// switch was set by hand, which then decides alone; otherwise ScreenReaderStatus keeps Qt's
// accessibility off until a reader is on.
bool keepReachableByScreenReaders();
} // namespace Startup
