#pragma once

#include <QObject>

namespace Nimbra::Backends::Quick {

/// The QML singleton `Host`: what the shared widgets need of the engine.
class ScriptHelpers : public QObject {
    Q_OBJECT
    /// Changes with every new language table; a binding that translates reads it.
    Q_PROPERTY(int languageRevision MEMBER languageRevision NOTIFY languageChanged)
    Q_PROPERTY(QString locale READ Locale NOTIFY languageChanged)
    /// The window's pixels in a unit of the canvas, for what moves in whole pixels.
    Q_PROPERTY(qreal density READ Density NOTIFY densityChanged)

public:
    ScriptHelpers();
    ~ScriptHelpers() override;

    QString Locale() const;
    qreal Density() const { return density; }
    void SetDensity(qreal pixels);
    Q_INVOKABLE QString translate(const QString& key) const;
    /// Empty for a text without tags.
    Q_INVOKABLE QString toHtml(const QString& text, qreal fontSize) const;

signals:
    void languageChanged();
    void densityChanged();

private:
    int languageRevision = 0;
    qreal density = 1;
};

}  // namespace Nimbra::Backends::Quick
