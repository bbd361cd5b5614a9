import QtQuick

// Animations go by `state`, or listen to `played`; they divide their durations by `speed` and emit `fired`.
Item {
    // From a trigger's name to a state's.
    property var triggers: ({})
    property real speed: 1

    signal played(string name)
    signal fired(string name)

    function play(name: string) {
        if (state === name)
            state = ""
        state = name
        played(name)
    }

    function trigger(name: string) {
        play(triggers[name] !== undefined ? triggers[name] : name)
    }
}
