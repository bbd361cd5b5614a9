import QtQuick

Pressable {
    id: checkable

    property bool checked: false
    property ToggleGroup group
    property string textKey
    property string text: Tr.text(textKey)

    function tellGroup() {
        if (!group || !checked)
            return
        const earlier = group.current
        group.current = checkable
        if (earlier && earlier !== checkable)
            earlier.checked = false
    }

    onClicked: if (!checked || !group || group.allowSwitchOff) checked = !checked
    onCheckedChanged: tellGroup()
    onGroupChanged: tellGroup()
}
