import QtQuick
import Nimbra

CallRow {
    Behaviour { type: "Nimbra.CallHistory.Component.HistoryListItem" }
}
