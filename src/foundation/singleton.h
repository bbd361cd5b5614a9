#pragma once

#include <memory>
#include <mutex>

namespace Nimbra {

/// Base of a plain manager with one instance, made at first use.
template <typename T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static std::shared_ptr<T> _Instance() {
        const std::lock_guard guard(_lock);
        if (!_instance) {
            _instance = std::make_shared<T>();
            static_cast<Singleton&>(*_instance).Init();
        }
        return _instance;
    }

    /// The next access makes a fresh instance.
    void Destory() {
        const std::lock_guard guard(_lock);
        _instance.reset();
    }

protected:
    /// Runs once on a new instance, before any other thread can reach it.
    virtual void Init() {}

private:
    static inline std::shared_ptr<T> _instance;
    static inline std::recursive_mutex _lock;
};

}  // namespace Nimbra
