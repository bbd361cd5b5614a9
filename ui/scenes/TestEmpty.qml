import QtQuick
import Nimbra

// Where a test starts when it needs the engine and no screen.
Scene {}
