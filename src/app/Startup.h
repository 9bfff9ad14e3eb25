#pragma once


namespace Startup {
// What every process of the application does before its first window: quiet logging of the
// TLS back end (a wrong bundle password would print certificate details), application names,
// large freed blocks given back to the system.
void prepareProcess();
// Before the application object: Qt's accessibility bridge comes up wherever the desktop runs
// an accessibility bus, whether a screen reader is on at the start or not. Qt reads the bus's
// status once, as it starts; a reader turned on later would find no window.
void keepReachableByScreenReaders();
} // namespace Startup
