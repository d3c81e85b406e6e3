// The microsecond interval timer and the mouse cursor.
#ifndef VORTALINE_KIT_TIMER_H
#define VORTALINE_KIT_TIMER_H

#include <cstdint>

void initIntervalTimer();
void startIntervalTimer();
// Microseconds since the last start, modulo 2^32; after a stop, the count at
// the stop; 0 before any start.
uint32_t readIntervalTimer();
void stopIntervalTimer();

void hideMouseCursor();
void showMouseCursor();

#endif
