import Nimbra

AccountPopup { objectName: "manageAccountPopup" }
