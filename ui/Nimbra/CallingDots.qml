import QtQuick
import Nimbra.Native

Item {
    implicitWidth: 50
    implicitHeight: 10

    Behaviour { type: "Nimbra.callingAnim" }

    RoundedRectangle { objectName: "anim1"; width: 10; height: 10; radius: 5; color: Theme.accent }
    RoundedRectangle { objectName: "anim2"; x: 20; width: 10; height: 10; radius: 5; color: Theme.accent }
    RoundedRectangle { objectName: "anim3"; x: 40; width: 10; height: 10; radius: 5; color: Theme.accent }
}
