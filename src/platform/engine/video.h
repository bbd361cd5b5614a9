#pragma once

#include "platform/engine/object.h"

namespace Nimbra::Platform {

/// A `Video` item.
class Video : public Object {
public:
    using Object::Object;

    /// An http or https address, or a file's path.
    void Play(std::string_view url) const { Call("play", {url}); }
    /// No event follows.
    void Stop() const { Call("stop"); }
    bool IsPlaying() const { return Get("playing").AsBool(); }
    void SetVolume(float volume) const { Set("volume", volume); }

    void OnStarted(Action listener) const { On("started", std::move(listener)); }
    void OnEnded(Action listener) const { On("ended", std::move(listener)); }
    void OnError(Callback<std::string> listener) const {
        OnValues("failed", [listener](const std::vector<Value>& values) { listener(values.at(0).AsText()); });
    }
};

}  // namespace Nimbra::Platform
