import QtQuick
import Nimbra

Item {
    Behaviour { type: "Nimbra.Chat.Command.Invoker" }
}
