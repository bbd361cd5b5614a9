/*
 * Funnels the game's diagnostics into three levels of the platform log. The templates first build
 * the text with Platform::Text::Format and then hand it to Log(), Warn() or LogError(). Assert()
 * has an empty body, but its arguments are still evaluated at the call.
 */
#pragma once

#include <exception>
#include <string>

#include "platform/text.h"

namespace Nimbra {

/// The local diagnostic log. Formats use "{0}".
class DebugWrapper {
public:
    static void Log(const std::string& message);
    static void LogError(const std::string& message);
    // Written at the information level, not as an error, so a filter for errors will not show it.
    static void LogSocketError(const std::string& message) { Log("Socket Error : " + message); }
    /// Logs the error and throws it again.
    [[noreturn]] static void LogException(const std::exception_ptr& error, const std::string& context = {});

    template <typename... Args>
    static void LogF(std::string_view format, const Args&... parameters) {
        Log(Platform::Text::Format(format, parameters...));
    }
    // The same as LogF(); no setting is bypassed.
    template <typename... Args>
    static void ForcedLogF(std::string_view format, const Args&... parameters) {
        LogF(format, parameters...);
    }
    template <typename... Args>
    static void LogWarning(std::string_view format, const Args&... parameters) {
        Warn(Platform::Text::Format(format, parameters...));
    }
    template <typename... Args>
    static void LogErrorF(std::string_view format, const Args&... parameters) {
        LogError(Platform::Text::Format(format, parameters...));
    }
    // `format` is itself the value for {0} and `parameter` the one for {1}, so it acts as a label
    // for the result rather than as a pattern.
    template <typename T>
    static void LogRed(std::string_view format, const T& parameter) {
        LogF("<color=red>Important</color> :: {0} \nresult :: {1}", format, parameter);
    }
    template <typename T>
    static void WebLog(std::string_view format, const T& parameter) {
        LogF("<color=cyan>Web input</color> :: {0} \nresult :: {1}", format, parameter);
    }
    /// Assertions are switched off in the game.
    template <typename... Args>
    static void Assert(bool, std::string_view, const Args&...) {}

private:
    static void Warn(const std::string& message);
};

}  // namespace Nimbra
