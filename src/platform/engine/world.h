#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/stage.h"

namespace Nimbra::Platform {

/// Runs the frames: owns the components, calls their hooks, and changes scenes. There is one at a time. The game does
/// not use it directly; the program that holds the game does.
class World {
public:
    explicit World(Stage& stage);
    ~World();
    /// Null outside the life of a world.
    static World* Current();

    /// Makes the objects that live for the whole process, then loads the first scene.
    void Boot(std::string_view firstScene);
    /// The files that `Boot` makes, for a stage to prepare before it can make them.
    static std::vector<std::string> BootFiles(std::string_view firstScene);
    void RunFrame();
    /// The first frame on which a frame may find something to do: the next one, unless everything waits on the frame
    /// clock or for an event (input, focus, posted work). Frames before it may be passed over with `PassFrames`.
    int64_t NextDueFrame() const;
    /// Moves the frame clock on without running the frames.
    void PassFrames(int64_t frames);
    void ReportFocus(bool focused);
    void ReportPause(bool paused);
    /// Tells every component, once.
    void ReportQuit();

private:
    friend class Canvas;
    friend class Component;
    friend class Object;
    friend class Scenes;

    using Hook = void (Component::*)();
    struct Destruction {
        Object object;
        double time;
    };

    Object Make(const std::string& file, const Object& parent);
    Component* Construct(Component* (*make)(), const Stage::Declaration& declaration);
    void AdoptDeclarations();
    /// Calls the hooks of the components at or below `root` that were shown, hidden, enabled or disabled.
    void Refresh(const Node* root = nullptr);
    void Refresh(Component& component);
    void StartNewComponents();
    void CallLive(const char* name, Hook hook, int64_t Component::*due);
    void StepRoutines();
    void EndFrame();
    void DestroyNow(const Object& object);
    void DropComponents(const std::function<bool(const Component&)>& doomed);
    void ChangeScene(const std::string& name);
    template <class F>
    void ForEachComponent(F visit);

    Stage& stage;
    /// In the order of creation. Entries are removed only between hooks.
    std::vector<std::unique_ptr<Component>> components;
    const Stage::Declaration* constructing = nullptr;
    std::vector<Destruction> destructions;
    /// `sceneHolder` holds the scene and `offstage`, which holds the scene's objects that have no parent.
    Object sceneHolder, scene, offstage;
    std::string sceneName;
    std::optional<std::string> nextScene;
    std::vector<Callback<const std::string&>> sceneListeners;
    bool quitReported = false;
};

}  // namespace Nimbra::Platform
