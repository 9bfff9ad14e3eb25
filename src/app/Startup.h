#pragma once


namespace Startup {
// What every process of the application does before its first window: quiet logging of the
// TLS back end (a wrong bundle password would print certificate details), application names,
// large freed blocks given back to the system.
void prepareProcess();
} // namespace Startup
