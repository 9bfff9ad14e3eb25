/*
 * Hands freed heap pages back to the system, under glibc only.
 */
#include "session/BodyReading.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

void giveBackFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
