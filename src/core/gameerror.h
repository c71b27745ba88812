#pragma once

#include <QtGlobal>
#include <stdexcept>
#include <string>

namespace parolino {

// An impossible selection or state. Thrown where the game meets one and
// caught at the edge of the event that caused it (see guard()): the event's
// handling is abandoned, the message is logged, and the game goes on.
class GameError : public std::runtime_error
{
public:
    explicit GameError(const char *message) : std::runtime_error(message) {}
};

// Runs one event handler; a GameError it raises is reported, never fatal.
template <typename F>
bool guard(F &&handler) noexcept
{
    try {
        handler();
        return true;
    } catch (const GameError &e) {
        qWarning("%s", e.what());
    } catch (const std::exception &e) {
        qWarning("unexpected failure: %s", e.what());
    } catch (...) {
        qWarning("unexpected failure");
    }
    return false;
}

} // namespace parolino
