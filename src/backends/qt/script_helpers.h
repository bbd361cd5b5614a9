#pragma once

#include <QObject>

namespace Nimbra::Backends::Quick {

/// The QML singleton `Host`: what the shared widgets need of the engine.
class ScriptHelpers : public QObject {
    Q_OBJECT
    /// Changes with every new language table; a binding that translates reads it.
    Q_PROPERTY(int languageRevision MEMBER languageRevision NOTIFY languageChanged)
    Q_PROPERTY(QString locale READ Locale NOTIFY languageChanged)

public:
    ScriptHelpers();
    ~ScriptHelpers() override;

    QString Locale() const;
    Q_INVOKABLE QString translate(const QString& key) const;
    /// Empty for a text without tags.
    Q_INVOKABLE QString toHtml(const QString& text, qreal fontSize) const;

signals:
    void languageChanged();

private:
    int languageRevision = 0;
};

}  // namespace Nimbra::Backends::Quick
