#pragma once

// The program's end once its window is gone, before the client, the TLS backend and the
// application object go: every save on its way is finished (its block written, sent and its
// answer awaited, each request within the client's time limit), then the work still on the
// worker pool. A save's notice then has no window and is dropped. Tests take the same end.
void finishOutstandingWork();
