/*
 * Handles Qt's pending events on the calling thread, then returns.
 */
#include "toolkit/message_pump.h"

#include <QCoreApplication>

void MessagePump::ProcessEvents() { QCoreApplication::processEvents(); }
