/*
 * Runs FcInit() on a worker thread, which wait() or the destructor joins.
 */
#include "app/ui/EarlyFonts.h"

#ifdef LUMORA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

EarlyFonts::EarlyFonts()
{
#ifdef LUMORA_HAVE_FONTCONFIG
    m_loading = std::thread([] { FcInit(); });
#endif
}

EarlyFonts::~EarlyFonts()
{
    wait();
}

void EarlyFonts::wait()
{
    // False after an earlier wait(), or without Fontconfig.
    if (m_loading.joinable())
        m_loading.join();
}
