/*
 * Builds the pool on the first call; later calls share it.
 */
#include "base/OnWorker.h"

QThreadPool& workerPool()
{
    static QThreadPool pool;
    return pool;
}
