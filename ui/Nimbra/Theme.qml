pragma Singleton
import QtQuick
import Nimbra.Native

QtObject {
    readonly property color ground: "#12162A"
    readonly property color surface: "#1D2340"
    readonly property color raised: "#2A3258"
    readonly property color line: "#39426E"
    readonly property color text: "#F1F3FC"
    readonly property color muted: "#A0A9CE"
    readonly property color accent: "#7FD6F5"
    readonly property color accentText: "#0C1A2E"
    readonly property color heart: "#FF7D9C"
    readonly property color gold: "#FFD27A"
    readonly property color good: "#7BE0A8"
    readonly property color danger: "#FF7A70"
    readonly property color scrim: "#C4070912"

    readonly property int caption: 13
    readonly property int small: 15
    readonly property int body: 18
    readonly property int heading: 21
    readonly property int title: 26
    readonly property int display: 40

    readonly property int gap: 12
    readonly property int margin: 20
    readonly property int radius: 16
    readonly property int target: 48
    // The band at the bottom of the window where the version stamp lies.
    readonly property int stampBand: 18
    readonly property real dimmed: 0.4

    readonly property string font: Host.locale === "zh-TW" ? "Noto Sans CJK TC" : "Noto Sans CJK KR"
    readonly property var fonts: ({
        "NanumBarunGothic SDF": "",
        "NanumMyeongjo SDF": "NanumMyeongjo",
        "NanumBarunpenR SDF": "NanumBarunpen",
        "SDMiSaeng SDF": "NanumBarunpen",
        "Hanna SDF": "NanumSquareRound",
        "SeoulNamsan SDF": "NanumSquare"
    })

    // The installed font for one of the game's font names. The Nanum fonts lack Chinese characters and accented letters.
    function family(name: string): string {
        const wanted = fonts[name.substring(name.lastIndexOf("/") + 1)]
        if (Host.locale === "zh-TW" || Host.locale === "es-ES")
            return wanted === "NanumMyeongjo" ? font.replace("Sans", "Serif") : font
        return wanted || font
    }

    // Whether a font name is one of the game's; the empty name is the theme's own.
    function hasFont(name: string): bool {
        return name === "" || fonts[name.substring(name.lastIndexOf("/") + 1)] !== undefined
    }

    function alpha(base: color, share: real): color {
        return Qt.rgba(base.r, base.g, base.b, share)
    }
}
