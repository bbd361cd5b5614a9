/*
 * Makes the scene from QML files and hands it to the rest of the program as nodes. The constructor
 * registers the native types under one module and prepares the engine; `Open` then creates the
 * window and sets the shared `ItemNode::Canvas`, from which `Root` and `FindShown` start, so it
 * comes before them. Each file is compiled once, kept by name and instantiated through `Create`,
 * whether for the window or for a node.
 */
#include "backends/qt/qml_stage.h"

#include <QQmlContext>

#include "backends/qt/behaviour.h"
#include "backends/qt/convert.h"
#include "backends/qt/cover.h"
#include "backends/qt/cycle.h"
#include "backends/qt/item_node.h"
#include "backends/qt/picture.h"
#include "backends/qt/rounded_rectangle.h"
#include "backends/qt/video_item.h"
#include "platform/log.h"
#include "platform/paths.h"

namespace Nimbra::Backends::Quick {

namespace {

constexpr const char* kModule = "Nimbra.Native";

/// Without links, so that Qt's cache of compiled files knows each file under one name.
const std::filesystem::path& UiFolder() {
    static const auto folder = std::filesystem::weakly_canonical(Platform::Paths::Share() / "ui");
    return folder;
}

// Adds a parent before its children. `isVisible` is false below a hidden ancestor too, so a hidden
// item ends the search of its whole branch. An empty `value` accepts whatever the property holds,
// as long as the item has it.
void CollectShown(QQuickItem& item, const char* property, const QString& value,
                  std::vector<Platform::Node::Pointer>& found) {
    if (!item.isVisible()) return;
    const QVariant held = item.property(property);
    if (held.isValid() && (value.isEmpty() || held.toString() == value)) found.push_back(ItemNode::Of(&item));
    for (QQuickItem* child : item.childItems()) CollectShown(*child, property, value, found);
}

}  // namespace

QmlStage::QmlStage() {
    qmlRegisterType<Behaviour>(kModule, 1, 0, "Behaviour");
    qmlRegisterType<Cover>(kModule, 1, 0, "Cover");
    qmlRegisterType<Cycle>(kModule, 1, 0, "Cycle");
    qmlRegisterType<Picture>(kModule, 1, 0, "Picture");
    qmlRegisterType<RoundedRectangle>(kModule, 1, 0, "RoundedRectangle");
    qmlRegisterType<VideoItem>(kModule, 1, 0, "Video");
    // QML gets this very object, so the density that `Open` sets on it is what the files see as
    // `Host`.
    qmlRegisterSingletonInstance(kModule, 1, 0, "Host", &helpers);
    engine.addImportPath(ToQt(UiFolder().string()));
    engine.setOutputWarningsToStandardError(false);
    QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
        for (const auto& warning : warnings) Platform::Log::Defect("{}", warning.toString().toStdString());
    });
}

void QmlStage::Open() {
    window.reset(qobject_cast<QQuickWindow*>(Create(kWindowFile, nullptr)));
    if (!window) throw std::runtime_error("The window could not be made from " + UiFolder().string());
    QQuickItem* canvas = ItemNode::Canvas = window->findChild<QQuickItem*>("canvas");
    const auto followScale = [this, canvas] {
        // Window pixels to a canvas unit: a canvas scaled by 1.5 on a display with a ratio of 2
        // gives 3.
        const qreal density = canvas->scale() * window->effectiveDevicePixelRatio();
        Picture::SetDensity(density, *canvas);
        RoundedRectangle::FollowDensity(*canvas);
        helpers.SetDensity(density);
    };
    QObject::connect(canvas, &QQuickItem::scaleChanged, canvas, followScale);
    QObject::connect(window.get(), &QWindow::screenChanged, canvas, followScale);
    // The signals tell only of later changes, so the first density is set by hand.
    followScale();
}

// The nodes go while the window and the engine still exist, since members are destroyed only after
// this body.
QmlStage::~QmlStage() {
    if (!window) return;
    for (const auto& child : Root()->Children()) child->Delete();
}

Platform::Node::Pointer QmlStage::Root() { return ItemNode::Of(ItemNode::Canvas); }

// A component that failed to compile is kept as well, so its file is not read again and each
// `Create` logs the same errors.
QQmlComponent& QmlStage::Compiled(const std::string& file) {
    auto& component = files[file];
    if (!component) {
        component = std::make_unique<QQmlComponent>(&engine,
                                                    QUrl::fromLocalFile(ToQt((UiFolder() / (file + ".qml")).string())));
    }
    return *component;
}

void QmlStage::Compile(const std::string& file) { Compiled(file); }

QObject* QmlStage::Create(const std::string& file, QQuickItem* parent) {
    QQmlComponent& component = Compiled(file);
    QObject* made = component.isReady() ? component.beginCreate(engine.rootContext()) : nullptr;
    if (!made) {
        Platform::Log::Defect("{} could not be made: {}", file, component.errorString().toStdString());
        return nullptr;
    }
    // Keeps the JavaScript garbage collector from deleting the object; its QObject parent, where
    // there is one, deletes it instead.
    QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    made->setParent(parent);
    if (auto* item = qobject_cast<QQuickItem*>(made)) item->setParentItem(parent);
    // Completion comes after the parents are set, so that bindings and completion handlers, such
    // as the one where `Picture` starts drawing ahead, already find the item in its place.
    component.completeCreate();
    return made;
}

Platform::Node::Pointer QmlStage::Make(const std::string& file, Platform::Node& parent) {
    QObject* made = Create(file, ItemNode::ItemOf(parent));
    // "menus/row" becomes "row"; without a slash, `npos + 1` wraps to 0 and the whole name stays.
    // A name set in the file wins.
    if (made && made->objectName().isEmpty()) made->setObjectName(ToQt(file.substr(file.rfind('/') + 1)));
    return ItemNode::Of(made);
}

std::vector<Platform::Stage::Declaration> QmlStage::TakeDeclarations() {
    std::vector<Declaration> declarations;
    for (const auto& behaviour : Behaviour::TakeNew()) {
        if (!behaviour || !qobject_cast<QQuickItem*>(behaviour->Carrier())) continue;
        // The context object is the root of the QML file that declares the behaviour, which may
        // lie above its carrier.
        auto* fileRoot = qobject_cast<QQuickItem*>(qmlContext(behaviour)->contextObject());
        declarations.push_back({ItemNode::Of(behaviour), ItemNode::Of(behaviour->Carrier()), ItemNode::Of(fileRoot)});
    }
    return declarations;
}

std::vector<Platform::Node::Pointer> QmlStage::FindShown(const char* property, std::string_view value) {
    std::vector<Platform::Node::Pointer> found;
    CollectShown(*ItemNode::Canvas, property, ToQt(value), found);
    return found;
}

}  // namespace Nimbra::Backends::Quick
