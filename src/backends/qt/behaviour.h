#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <vector>

namespace Nimbra::Backends::Quick {

/// The QML type `Behaviour`: asks for a component on the item that encloses it.
class Behaviour : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString type MEMBER type)

public:
    /// Those made since the last call.
    static std::vector<QPointer<Behaviour>> TakeNew();

    QObject* Carrier() const { return carrier; }
    void classBegin() override;
    void componentComplete() override {}

private:
    QString type;
    QPointer<QObject> carrier;
};

}  // namespace Nimbra::Backends::Quick
