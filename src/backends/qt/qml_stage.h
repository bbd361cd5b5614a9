#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <map>

#include "backends/qt/script_helpers.h"
#include "platform/engine/stage.h"

namespace Nimbra::Backends::Quick {

/// The window, and the QML engine that fills it.
class QmlStage : public Platform::Stage {
public:
    QmlStage();
    ~QmlStage() override;

    /// Reads and compiles ui/<file>.qml for a later `Create`, which needs no window yet.
    void Compile(const std::string& file);
    /// Makes the window, once the renderer is set. Throws std::runtime_error when it cannot be made.
    void Open();
    /// Only once open.
    QQuickWindow& Window() { return *window; }

    Platform::Node::Pointer Root() override;
    Platform::Node::Pointer Make(const std::string& file, Platform::Node& parent) override;
    std::vector<Declaration> TakeDeclarations() override;
    std::vector<Platform::Node::Pointer> FindShown(const char* property, std::string_view value) override;

    /// Makes ui/<file>.qml; null, with a defect in the log, when that fails.
    QObject* Create(const std::string& file, QQuickItem* parent);

    /// The file of the window.
    static constexpr const char* kWindowFile = "engine/GameWindow";

private:
    QQmlComponent& Compiled(const std::string& file);

    ScriptHelpers helpers;
    QQmlEngine engine;
    std::map<std::string, std::unique_ptr<QQmlComponent>> files;
    std::unique_ptr<QQuickWindow> window;
};

}  // namespace Nimbra::Backends::Quick
