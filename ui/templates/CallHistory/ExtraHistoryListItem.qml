import QtQuick
import Nimbra

CallRow {
    offersCall: false

    Behaviour { type: "Nimbra.CallHistory.Component.ExtraHistoryListItem" }
}
