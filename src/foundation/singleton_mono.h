#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <typeinfo>

#include "platform/engine/component.h"

namespace Nimbra {

/// A type's name with its namespaces, joined by dots.
std::string FullTypeName(const std::type_info& type);

/// Base of a manager component with one instance, made at first use and kept across scene loads.
template <typename T>
class SingletonMono : public Platform::Component {
public:
    /// Null once the application has begun to quit.
    static Platform::Ref<T> Instance() {
        if (_applicationIsQuitting) return {};
        const std::lock_guard guard(_lock);
        if (!_instance) {
            const auto holder = Platform::Object::Create("(SingletonMono) " + FullTypeName(typeid(T)));
            holder.KeepAcrossScenes();
            _instance = holder.AddComponent<T>();
        }
        return _instance;
    }
    static Platform::Ref<T> _Instance() { return Instance(); }

    /// The next access makes a new instance.
    static void Release() {
        if (_instance) _instance->Destroy();
        _instance = nullptr;
    }

    static bool GetApplicationQuit() { return _applicationIsQuitting; }
    void OnApplicationQuit() override { _applicationIsQuitting = true; }

private:
    static inline Platform::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
    static inline std::atomic<bool> _applicationIsQuitting = false;
};

}  // namespace Nimbra
